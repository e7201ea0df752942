#pragma once

#include "local-services/https/HttpsServer.h"
#include "platform/http/HttpsClient.h"
#include "platform/messaging/UdpNetwork.h"
#include "tests/local-services/support/DrivenServices.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace vexa {

/// The services behind real HTTPS and UDP on loopback. A client's network is a `LoopbackLine`.
///
/// The machine's speed does not show: the services are entered only from the frame, and the frame waits for whatever
/// is on its way over HTTPS. While they are offline, nobody listens on their port.
class LoopbackServices final : public DrivenServices {
public:
    /// With `keepsData`, they keep their players and matches in a data directory, and can be restarted.
    explicit LoopbackServices(const Clock& clock, bool keepsData = false);

    void Update() override;

    /// Stops them at once, as a kill would: only what they had committed is left. Their goodbye to the clients still
    /// leaves, for the test to lose. Until `Restart`, nobody listens and nothing moves.
    void Stop();
    /// Starts them again on the same data directory, on another port unless they are told to keep theirs. Throws
    /// as the services do when they refuse to start; they then stay stopped.
    void Restart(bool keepsPort = false);

    /// Where they keep their players and matches, when they keep them.
    const std::filesystem::path& DataDirectory() const { return _settings.DataDirectory; }

    /// Whether the line loses the answer to this request after the services have given it, and so after they have
    /// done all that it asked. The client sees the line break.
    std::function<bool(const services::ServiceRequest&)> LosesAnswerTo;
    /// The bodies of the answers that it lost, in order.
    std::vector<std::string> LostAnswers;

    /// The requests that the services have answered, and the connections that the game's HTTPS client has opened for
    /// them and their streams.
    size_t Requests() const { return _requests; }
    size_t ConnectionsOpened() const { return _client.ConnectionsOpened(); }

private:
    class Exchange;

    services::Services& Hosted() override { return *_services; }
    std::unique_ptr<IExchange> Carry(HttpRequest request) override;

    void Listen();
    services::ServiceResponse AnswerInTheFrame(const services::ServiceRequest& request);
    void WaitUntil(const std::function<bool()>& hasArrived);

    const Clock& _clock;
    TemporaryFolder _folder;
    services::CertificateFiles _identity;
    UdpNetwork _network;
    services::ServicesSettings _settings;
    std::optional<services::Services> _services;

    Mailbox _mail;
    HttpsClient _client;
    std::optional<services::HttpsServer> _server;
    uint16_t _httpsPort = _services->Port();

    /// Requests travel one at a time, which is how the server's end knows whose it is.
    Exchange* _asking = nullptr;
    size_t _requests = 0;
};

} // namespace vexa
