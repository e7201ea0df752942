#include "local-services/LocalServices.h"

#include "local-services/Services.h"
#include "local-services/https/HttpsServer.h"
#include "platform/storage/Files.h"

namespace vexa::services {
namespace {

/// A tenth of a tick, so that ticks leave evenly.
constexpr std::chrono::milliseconds MatchInterval{4};

/// How soon a finished match is credited when no call comes to do it first.
constexpr std::chrono::milliseconds BackendInterval{20};

/// A port that is free for UDP may be taken for TCP.
constexpr int TriesForAFreePort = 5;

} // namespace

LocalServices::LocalServices(const ServicesSettings& settings, const Clock& clock, LogSinks log)
    : _log(std::move(log)) {
    if (settings.DataDirectory.empty()) throw std::invalid_argument("The services need a data directory");

    // What they find as they start, such as a journal that cannot be read, is theirs to tell.
    const ScopedLogSinks sinks(_log);
    for (int tries = 1; !_https; ++tries) {
        try {
            Listen(settings, clock);
        } catch (const std::runtime_error&) {
            if (settings.Port != 0 || tries == TriesForAFreePort) throw;
        }
    }
    _matchThread = std::thread(&LocalServices::Run, this, &Services::UpdateMatches, MatchInterval);
    _backendThread = std::thread(&LocalServices::Run, this, &Services::UpdateBackend, BackendInterval);
}

LocalServices::~LocalServices() {
    _isStopping = true;
    _matchThread.join();
    _backendThread.join();

    // What the last match won is not left behind.
    const ScopedLogSinks sinks(_log);
    _services->UpdateBackend();
}

void LocalServices::Listen(const ServicesSettings& settings, const Clock& clock) {
    const CertificateFiles identity = EnsureCertificate(settings.DataDirectory, settings.ListenAddress);
    _certificate = ReadWholeFile(identity.Certificate);
    _services = std::make_unique<Services>(settings, clock, _network);
    _domain = fmt::format("{}:{}", settings.ListenAddress, _services->Port());
    _https = std::make_unique<HttpsServer>(
        identity, settings.ListenAddress, _services->Port(),
        [this](const ServiceRequest& request) { return Answer(request); }, _log);
}

ServiceResponse LocalServices::Answer(const ServiceRequest& request) {
    const ScopedLogSinks sinks(_log);
    return _services->Answer(request);
}

void LocalServices::Run(void (Services::*update)(), std::chrono::milliseconds interval) {
    const ScopedLogSinks sinks(_log);
    while (!_isStopping) {
        std::this_thread::sleep_for(interval);
        (*_services.*update)();
    }
}

} // namespace vexa::services
