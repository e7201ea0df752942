#pragma once

#include "platform/messaging/INetwork.h"

#include <chrono>
#include <functional>

namespace vexa {

/// The real network: reliable UDP over ENet.
class UdpNetwork final : public INetwork {
public:
    /// ENet gives a peer to every connect that it reads, and keeps it until the handshake times out, half a minute
    /// later; a connect's source address costs nothing to forge, so a few dozen a second would hold every peer. So a
    /// server's peers in their handshake, which have not answered once, are a total of their own beyond the links, and
    /// the cheapest to give up: when they are all taken, the oldest gives way to the newcomer, first among addresses
    /// that have never finished a handshake. At 2,000 forged connects a second, each still lives more than a tenth of
    /// a second, a hundred loopback round trips, and a client that has been here before is not pushed out by them.
    static constexpr size_t MaxHandshakes = 256;
    static constexpr size_t MaxHandshakesPerAddress = 16;

    /// A client answers the server's reply to its connect at once; this leaves room for one of them to be sent again.
    static constexpr std::chrono::seconds HandshakeTimeLimit{2};

    /// Ways for a test to put a server where it could otherwise not be put.
    struct Settings {
        /// False: the function through which a server takes over ENet's reading of its socket hands every read to
        /// ENet's own, as where the library was linked so that its calls to its own functions cannot be taken over.
        bool TakesOverReading = true;
        /// True: the datagram that a server sends its own socket at its start is lost on the way, as when a flood
        /// already fills the socket's queue.
        bool LosesProof = false;
        /// Called before each batch that a server's reader reads: the `errno` to fail that read with, or 0.
        std::function<int()> ReadError = {};
    };

    UdpNetwork() : UdpNetwork(Settings{}) {}
    explicit UdpNetwork(Settings settings);
    UdpNetwork(const UdpNetwork&) = delete;
    UdpNetwork& operator=(const UdpNetwork&) = delete;
    ~UdpNetwork() override;

    std::unique_ptr<ITransport> CreateClient() override;

    /// A server also keeps a few hundred peers beyond `maxLinks` for handshakes, which have no link yet.
    std::unique_ptr<ITransport> Listen(const std::string& host, uint16_t port, size_t maxLinks) override;

private:
    Settings _settings;
};

} // namespace vexa
