#pragma once

#include "core/Clock.h"
#include "platform/messaging/UdpNetwork.h"

#include <random>

namespace vexa {

/// ENet resends and gives up by a clock of its own, one for the process. This sets it to the test's.
void SetUdpTime(const Clock& clock);

/// One client's way to a match server over real UDP, through a relay that can lose any datagram in either direction,
/// acknowledgements and handshakes too. It must outlive that client.
class LoopbackLine final : public INetwork {
public:
    explicit LoopbackLine(const Clock& clock) : _clock(clock) {}

    std::unique_ptr<ITransport> CreateClient() override;

    std::unique_ptr<ITransport> Listen(const std::string& host, uint16_t port, size_t maxLinks) override {
        return _network.Listen(host, port, maxLinks);
    }

    /// The share of datagrams that are lost; 1 is an outage.
    double Loss = 0;
    std::mt19937 Chance{1};

private:
    class RelayedTransport;

    const Clock& _clock;
    UdpNetwork _network;
};

} // namespace vexa
