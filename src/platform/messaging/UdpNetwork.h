#pragma once

#include "platform/messaging/INetwork.h"

namespace vexa {

/// The real network: reliable UDP over ENet.
class UdpNetwork final : public INetwork {
public:
    UdpNetwork();
    UdpNetwork(const UdpNetwork&) = delete;
    UdpNetwork& operator=(const UdpNetwork&) = delete;
    ~UdpNetwork() override;

    std::unique_ptr<ITransport> CreateClient() override;
    std::unique_ptr<ITransport> Listen(const std::string& host, uint16_t port, size_t maxLinks) override;
};

} // namespace vexa
