#include "local-services/LocalServices.h"

#include "local-services/Services.h"
#include "local-services/https/HttpsServer.h"
#include "platform/backend/BackendJson.h"
#include "platform/backend/PlayFabError.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"

namespace vexa::services {
namespace {

/// A tenth of a tick, so that ticks leave evenly.
constexpr std::chrono::milliseconds MatchInterval{4};

/// How soon a finished match is credited when no call comes to do it first.
constexpr std::chrono::milliseconds BackendInterval{20};

/// A port that is free for UDP may be taken for TCP.
constexpr int TriesForAFreePort = 5;

/// The file in the data directory that the services hold while they run.
constexpr char LockName[] = "lock";

/// Two servers on one directory would both run its matches on, and tell their players two histories. Taken before
/// anything in it is opened or made.
std::unique_ptr<FolderLock> LockDataDirectory(const std::filesystem::path& directory) {
    if (directory.empty()) throw std::invalid_argument("The services need a data directory");
    try {
        return std::make_unique<FolderLock>(directory, LockName);
    } catch (const FolderInUse&) {
        throw std::runtime_error(fmt::format("Another server is using the data directory {}; stop it first, or give "
                                             "this one another data directory.",
                                             directory.string()));
    } catch (const std::system_error& error) {
        const std::error_code code = error.code();
        const std::string cause = code == std::errc::no_space_on_device ? "the disk is full"
                                  : code == std::errc::permission_denied || code == std::errc::read_only_file_system ||
                                          code == std::errc::operation_not_permitted
                                      ? "it may not be written"
                                      : code.message();
        throw std::runtime_error(fmt::format("Cannot use the data directory {}: {}. Mend that and start again, or give "
                                             "the services another data directory.",
                                             directory.string(), cause));
    }
}

/// Nothing has been kept there yet: at most the lock, which a start that stopped before anything else leaves behind.
bool IsEmpty(const std::filesystem::path& directory) {
    std::error_code error;
    if (!std::filesystem::exists(directory, error)) return !error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) return false;
    for (const auto& entry : entries) {
        if (entry.path().filename() != LockName) return false;
    }
    return true;
}

} // namespace

LocalServices::LocalServices(const ServicesSettings& settings, const Clock& clock, LogSinks log)
    : _log(std::move(log)),
      _isFirstStart(IsEmpty(settings.DataDirectory)),
      _lock(LockDataDirectory(settings.DataDirectory)),
      _network(settings.Udp) {
    // What they find as they start, such as a journal that cannot be read, is theirs to tell.
    const ScopedLogSinks sinks(_log);
    const CertificateFiles identity = EnsureCertificate(settings.DataDirectory, settings.ListenAddress, _isFirstStart);
    _certificate = ReadWholeFile(identity.Certificate);
    // Only a port that was taken is worth another try: whatever is wrong with the data directory stays wrong.
    for (int tries = 1; !_https; ++tries) {
        _services = std::make_unique<Services>(settings, clock, _network);
        try {
            Listen(settings, identity);
        } catch (const std::runtime_error&) {
            if (settings.Port != 0 || tries == TriesForAFreePort) throw;
            _services.reset();
        }
    }
    _matchThread = std::thread(&LocalServices::Run, this, &Services::UpdateMatches, MatchInterval);
    _backendThread = std::thread(&LocalServices::Run, this, &Services::UpdateBackend, BackendInterval);
}

LocalServices::~LocalServices() {
    _isStopping = true;
    _matchThread.join();
    _backendThread.join();

    // What the last match won is not left behind, nor the last refusals, which the log would not hear of otherwise.
    const ScopedLogSinks sinks(_log);
    _services->UpdateBackend();
    _services->ReportAllRefusals();
}

void LocalServices::Listen(const ServicesSettings& settings, const CertificateFiles& identity) {
    _domain = fmt::format("{}:{}", settings.ListenAddress, _services->Port());
    _https = std::make_unique<HttpsServer>(
        identity, settings.ListenAddress, _services->Port(),
        [this](const ServiceRequest& request) { return Answer(request); }, _log,
        HttpsServer::Options{.Budget = settings.Budget});
}

ServiceResponse LocalServices::Answer(const ServiceRequest& request) {
    // Stopped whole: a backend that went on answering would let a player search for a match that nobody can serve.
    if (_hasFailed) {
        return {HttpStatus::ServiceUnavailable,
                PrintJson({{"code", HttpStatus::ServiceUnavailable},
                           {"errorCode", PlayFabErrorCode::UnknownError},
                           {"errorMessage", "The services have stopped for a failure that their log tells of"}})};
    }
    const ScopedLogSinks sinks(_log);
    return _services->Answer(request);
}

void LocalServices::Run(void (Services::*update)(), std::chrono::milliseconds interval) {
    const ScopedLogSinks sinks(_log);
    while (!_isStopping) {
        std::this_thread::sleep_for(interval);
        try {
            (*_services.*update)();
        } catch (const std::runtime_error& error) {
            // Such as the match server's socket failing for good: better stopped and said than deaf.
            GameLog::Error("{}; the services stop", error.what());
            _hasFailed = true;
            _isStopping = true;
        }
    }
}

} // namespace vexa::services
