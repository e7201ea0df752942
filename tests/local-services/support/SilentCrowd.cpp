#include "tests/local-services/support/SilentCrowd.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr auto RoundPause = 20ms;

/// A socket from `from` that gives up connecting after a second, and hangs up with a reset, so that thousands of
/// them leave no ports waiting behind; -1 if it could not connect.
int ConnectFrom(const std::string& from, const std::string& host, uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    const linger abort{1, 0};
    const timeval limit{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);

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

} // namespace

SilentCrowd::SilentCrowd(Plan plan) : _plan(std::move(plan)) {
    _threads.Start(&SilentCrowd::Hold, this);
}

void SilentCrowd::Hold() {
    std::vector<std::vector<int>> open(static_cast<size_t>(_plan.Addresses));
    while (!_threads.IsDone()) {
        for (size_t address = 0; address < open.size() && !_threads.IsDone(); ++address) {
            std::erase_if(open[address], [this](int socket) {
                if (!HasHungUp(socket)) return false;
                close(socket);
                ++HungUp;
                return true;
            });
            const std::string from = fmt::format("127.1.{}.{}", _plan.Network, address + 1);
            while (static_cast<int>(open[address].size()) < _plan.PerAddress && !_threads.IsDone()) {
                const int socket = ConnectFrom(from, _plan.Host, _plan.Port);
                if (socket < 0) break;
                open[address].push_back(socket);
                ++Opened;
            }
        }
        ++Rounds;
        std::this_thread::sleep_for(RoundPause);
    }
    for (const auto& sockets : open) {
        for (const int socket : sockets) close(socket);
    }
}

} // namespace vexa
