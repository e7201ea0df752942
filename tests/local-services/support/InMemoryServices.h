#pragma once

#include "tests/local-services/support/DrivenServices.h"
#include "tests/platform/messaging/InMemoryNetwork.h"

namespace vexa {

/// The services without sockets, threads or real time. A client's network is `Network`, or an `InMemoryLine` to it.
class InMemoryServices final : public DrivenServices {
public:
    explicit InMemoryServices(const Clock& clock, services::ServicesSettings settings = {});

    InMemoryNetwork Network;

private:
    class Exchange;

    services::Services& Hosted() override { return _services; }
    std::unique_ptr<IExchange> Carry(HttpRequest request) override;

    services::Services _services;
};

} // namespace vexa
