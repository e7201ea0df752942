#include "tests/local-services/support/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vexa {

int ConnectFrom(const std::string& from, const std::string& host, uint16_t port, std::chrono::milliseconds limit) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    const linger abort{1, 0};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    const timeval timeout{seconds.count(),
                          std::chrono::duration_cast<std::chrono::microseconds>(limit - seconds).count()};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);

    sockaddr_in near{.sin_family = AF_INET};
    sockaddr_in far{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, from.c_str(), &near.sin_addr);
    inet_pton(AF_INET, host.c_str(), &far.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&near), sizeof near) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&far), sizeof far) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

bool HasHungUp(int socket) {
    pollfd hangUp{socket, POLLRDHUP, 0};
    return poll(&hangUp, 1, 0) > 0;
}

} // namespace vexa
