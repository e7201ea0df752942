#pragma once

#include "local-services/Services.h"
#include "platform/http/IHttpClient.h"
#include "tests/platform/messaging/InMemoryNetwork.h"

namespace vexa {

/// The real services without sockets, threads or real time. Hand this to a client as its HTTP client, whatever its
/// domain, and `Network` (or an `InMemoryLine` to it) as its network; call `Update` once a frame.
class InMemoryServices final : public IHttpClient {
public:
    static constexpr uint32_t DefaultSeed = 1;

    explicit InMemoryServices(const Clock& clock, services::ServicesSettings settings = {});

    std::unique_ptr<IHttpCall> Start(HttpRequest request, Receiver receiver) override;

    /// Runs the services up to the clock's time and answers the requests made since the last call.
    void Update();

    /// Answers a request at once, for a test that wants to send what no client would.
    services::ServiceResponse Answer(const services::ServiceRequest& request) { return _services.Answer(request); }

    /// What the backend has stored.
    services::PlayerStore& Players() { return _services.Players(); }

    /// Where the matches are.
    std::string Address() const { return "127.0.0.1:" + std::to_string(_services.Port()); }

    InMemoryNetwork Network;

    /// While set, requests and open streams fail as if the line were down.
    bool IsOffline = false;

private:
    struct Exchange;
    class Call;

    std::optional<HttpProgress> Advance(Exchange& exchange);

    services::Services _services;
    std::vector<std::weak_ptr<Exchange>> _exchanges;
};

} // namespace vexa
