#include "local-services/LocalServices.h"

#include "local-services/Services.h"
#include "local-services/https/HttpsServer.h"
#include "platform/storage/Files.h"

namespace vexa::services {
namespace {

/// A tenth of a tick, so that ticks leave evenly.
constexpr std::chrono::milliseconds UpdateInterval{4};

/// A port that is free for UDP may be taken for TCP.
constexpr int TriesForAFreePort = 5;

} // namespace

/// Lets a connection's thread read and drop a stream only when it has the turn.
class LocalServices::GuardedStream final : public IResponseStream {
public:
    GuardedStream(std::unique_ptr<IResponseStream> stream, std::mutex& turn)
        : _stream(std::move(stream)), _turn(turn) {}

    ~GuardedStream() override {
        const std::scoped_lock lock(_turn);
        _stream.reset();
    }

    std::optional<std::string> Read() override {
        const std::scoped_lock lock(_turn);
        return _stream->Read();
    }

private:
    std::unique_ptr<IResponseStream> _stream;
    std::mutex& _turn;
};

LocalServices::LocalServices(const ServicesSettings& settings, const Clock& clock, LogSinks log)
    : _log(std::move(log)) {
    if (settings.DataDirectory.empty()) throw std::invalid_argument("The services need a data directory");

    for (int tries = 1; !_https; ++tries) {
        try {
            Listen(settings, clock);
        } catch (const std::runtime_error&) {
            if (settings.Port != 0 || tries == TriesForAFreePort) throw;
        }
    }
    _thread = std::thread(&LocalServices::Run, this);
}

LocalServices::~LocalServices() {
    _isStopping = true;
    _thread.join();
}

void LocalServices::Listen(const ServicesSettings& settings, const Clock& clock) {
    const CertificateFiles identity = EnsureCertificate(settings.DataDirectory, settings.ListenAddress);
    _certificate = ReadWholeFile(identity.Certificate);
    _services = std::make_unique<Services>(settings, clock, _network);
    _domain = fmt::format("{}:{}", settings.ListenAddress, _services->Port());
    _https = std::make_unique<HttpsServer>(identity, settings.ListenAddress, _services->Port(),
                                           [this](const ServiceRequest& request) { return Answer(request); });
}

ServiceResponse LocalServices::Answer(const ServiceRequest& request) {
    const ScopedLogSinks sinks(_log);
    const std::scoped_lock lock(_turn);
    ServiceResponse response = _services->Answer(request);
    if (response.Stream) response.Stream = std::make_unique<GuardedStream>(std::move(response.Stream), _turn);
    return response;
}

void LocalServices::Run() {
    const ScopedLogSinks sinks(_log);
    while (!_isStopping) {
        std::this_thread::sleep_for(UpdateInterval);
        const std::scoped_lock lock(_turn);
        _services->Update();
    }
}

} // namespace vexa::services
