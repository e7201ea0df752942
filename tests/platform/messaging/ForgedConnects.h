#pragma once

#include <arpa/inet.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace vexa {

/// The first datagram that ENet's own client sends, as it asks to connect.
inline std::vector<uint8_t> ClientsFirstDatagram() {
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in own{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &own.sin_addr);
    socklen_t size = sizeof own;
    if (bind(server, reinterpret_cast<sockaddr*>(&own), size) != 0 ||
        getsockname(server, reinterpret_cast<sockaddr*>(&own), &size) != 0) {
        close(server);
        return {};
    }

    enet_initialize();
    ENetHost* client = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress far{.port = ntohs(own.sin_port)};
    enet_address_set_host_ip(&far, "127.0.0.1");
    enet_host_connect(client, &far, 1, 0);
    enet_host_flush(client);

    std::vector<uint8_t> datagram(ENET_PROTOCOL_MAXIMUM_MTU);
    const ssize_t got = recv(server, datagram.data(), datagram.size(), 0);
    datagram.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
    enet_host_destroy(client);
    enet_deinitialize();
    close(server);
    return datagram;
}

/// Sends datagrams that say they come from whichever loopback address it is told, as a sender that forges its
/// source would: the system routes each, and writes its IP header, as if it had been sent from there.
class ForgingSocket {
public:
    ForgingSocket() = default;
    ForgingSocket(const ForgingSocket&) = delete;
    ForgingSocket& operator=(const ForgingSocket&) = delete;
    ~ForgingSocket() { close(_socket); }

    /// False if the system would not send it from there.
    bool Send(const std::string& from, const std::string& host, uint16_t port, const std::vector<uint8_t>& bytes) {
        sockaddr_in far{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, host.c_str(), &far.sin_addr);
        iovec piece{const_cast<uint8_t*>(bytes.data()), bytes.size()};
        union {
            cmsghdr header;
            std::array<char, CMSG_SPACE(sizeof(in_pktinfo))> space;
        } control{};
        msghdr message{.msg_name = &far,
                       .msg_namelen = sizeof far,
                       .msg_iov = &piece,
                       .msg_iovlen = 1,
                       .msg_control = control.space.data(),
                       .msg_controllen = sizeof control.space};
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        *header = {.cmsg_len = CMSG_LEN(sizeof(in_pktinfo)), .cmsg_level = IPPROTO_IP, .cmsg_type = IP_PKTINFO};
        in_pktinfo source{};
        inet_pton(AF_INET, from.c_str(), &source.ipi_spec_dst);
        std::memcpy(CMSG_DATA(header), &source, sizeof source);
        return sendmsg(_socket, &message, 0) == static_cast<ssize_t>(bytes.size());
    }

private:
    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
};

} // namespace vexa
