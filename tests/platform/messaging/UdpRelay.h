/*
 * Forwards datagrams both ways through one non-blocking socket, so the test must keep calling
 * Update for traffic to move. The client sends to Address, and the sender's port tells Update
 * which side a datagram came from and so where it goes.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

namespace vexa {

/// Stands between one client and a server on loopback, counts their datagrams' bytes and loses those it is told to.
class UdpRelay {
public:
    // An IPv4 header without options takes 20 bytes and a UDP header 8, so 100 bytes of payload
    // count as 128.
    static constexpr size_t IpAndUdpHeaderSize = 28;

    explicit UdpRelay(uint16_t serverPort) : _server(Loopback(serverPort)) {
        socklen_t size = sizeof _own;
        if (bind(_socket, reinterpret_cast<sockaddr*>(&_own), size) != 0)
            throw std::runtime_error("No port for the relay");
        // Port 0 let the system choose a port; Address needs the chosen one read back.
        getsockname(_socket, reinterpret_cast<sockaddr*>(&_own), &size);
    }

    UdpRelay(const UdpRelay&) = delete;
    UdpRelay& operator=(const UdpRelay&) = delete;
    ~UdpRelay() { close(_socket); }

    std::string Address() const { return "127.0.0.1:" + std::to_string(ntohs(_own.sin_port)); }

    void Update() {
        std::array<char, 2048> datagram;
        while (true) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const auto count =
                recvfrom(_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
            if (count < 0) return;

            const bool isFromServer = from.sin_port == _server.sin_port;
            if (!isFromServer) _client = from;
            // Counted before the loss is decided, so lost datagrams are in the total too.
            BytesCarried += static_cast<size_t>(count) + IpAndUdpHeaderSize;
            if (LosesDatagram && LosesDatagram()) continue;
            sendto(_socket, datagram.data(), static_cast<size_t>(count), 0,
                   reinterpret_cast<sockaddr*>(isFromServer ? &_client : &_server), size);
        }
    }

    std::function<bool()> LosesDatagram;
    size_t BytesCarried = 0;

private:
    static sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

    int _socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in _own = Loopback(0);
    sockaddr_in _server;
    // Zero until the first datagram that isn't the server's; the latest such sender gets the
    // replies.
    sockaddr_in _client{};
};

} // namespace vexa
