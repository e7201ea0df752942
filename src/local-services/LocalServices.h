#pragma once

#include "core/Clock.h"
#include "core/GameLog.h"
#include "local-services/ServicesSettings.h"
#include "local-services/https/Certificate.h"
#include "platform/messaging/UdpNetwork.h"

#include <atomic>
#include <memory>
#include <thread>

namespace vexa {
class FolderLock;
}

namespace vexa::services {

class HttpsServer;
class Services;
struct ServiceRequest;
struct ServiceResponse;

/// Runs the services on threads of their own, over real HTTPS and UDP, for as long as it lives.
class LocalServices {
public:
    /// Ready for clients when it returns. If it cannot be, it throws `std::runtime_error`, whose `what()` is one
    /// sentence for a person: what is wrong, with which file or folder, and what to do. `log` is called from the
    /// services' threads.
    LocalServices(const ServicesSettings& settings, const Clock& clock, LogSinks log = {});
    ~LocalServices();

    /// "host:port" of the backend and the ticket stream.
    const std::string& Domain() const { return _domain; }

    /// What a client must trust to reach them, as PEM.
    const std::string& Certificate() const { return _certificate; }

    /// They have stopped by themselves, for a failure that they told the log of. From then on every call over HTTPS
    /// is refused (503), so that no client takes them for working. Safe to ask from any thread.
    bool HasFailed() const { return _hasFailed; }

private:
    void Listen(const ServicesSettings& settings, const CertificateFiles& identity);
    ServiceResponse Answer(const ServiceRequest& request);

    /// Runs one side of the services until they stop.
    void Run(void (Services::*update)(), std::chrono::milliseconds interval);

    LogSinks _log;
    bool _isFirstStart;
    /// Held until everything else has let go of the data directory.
    std::unique_ptr<FolderLock> _lock;
    std::string _domain;
    std::string _certificate;
    UdpNetwork _network;

    std::unique_ptr<Services> _services;
    std::unique_ptr<HttpsServer> _https;

    std::atomic<bool> _isStopping = false;
    std::atomic<bool> _hasFailed = false;
    std::thread _matchThread;
    std::thread _backendThread;
};

} // namespace vexa::services
