#pragma once

#include "local-services/Services.h"
#include "platform/http/IHttpClient.h"

namespace vexa {

/// The real services on a test's clock: they move only in `Update`, which is to be called once a frame. Hand this to
/// a client as its HTTP client, whatever its domain. A kind says what carries the requests.
class DrivenServices : public IHttpClient {
public:
    /// A journey leaves the AI opponent alone for a minute and needs the match to be still on; under this seed it is.
    static constexpr uint32_t DefaultSeed = 3;

    std::unique_ptr<IHttpCall> Start(HttpRequest request, Receiver receiver) final;

    /// Runs the services up to the clock's time and answers the requests made since the last call.
    virtual void Update();

    /// Answers a request at once, for a test that wants to send what no client would.
    services::ServiceResponse Answer(const services::ServiceRequest& request) { return Hosted().Answer(request); }

    /// Books what the matches have won, as the backend's own round does; from any thread.
    void BookWinnings() { Hosted().UpdateBackend(); }

    /// What the backend has stored.
    services::PlayerStore& Players() { return Hosted().Players(); }

    /// The seats of every match; a test may hold them all, as a crowd would.
    services::SeatBook& Seats() { return Hosted().Seats(); }

    /// Where the matches are.
    std::string Address() { return "127.0.0.1:" + std::to_string(Hosted().Port()); }

    /// While set, requests and open streams fail.
    bool IsOffline = false;

    /// While set, the matches run but what they win waits for the backend, as when it is busy with a long call.
    bool HoldsWinnings = false;

protected:
    /// One request on its way.
    class IExchange {
    public:
        virtual ~IExchange() = default;

        /// What has come of it since the last frame.
        virtual std::optional<HttpProgress> Advance() = 0;
    };

    static services::ServicesSettings Seeded(services::ServicesSettings settings);

    virtual services::Services& Hosted() = 0;

    /// The request's URL has been cut down to its path.
    virtual std::unique_ptr<IExchange> Carry(HttpRequest request) = 0;

private:
    struct Pending;
    class Call;

    std::vector<std::weak_ptr<Pending>> _pending;
};

} // namespace vexa
