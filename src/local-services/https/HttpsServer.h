#pragma once

#include "core/GameLog.h"
#include "local-services/ServiceRequest.h"
#include "local-services/https/Certificate.h"

#include <atomic>
#include <functional>
#include <thread>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace vexa::services {

/// Carries requests to a handler over TLS. Each connection has a thread of its own, on which the handler is called
/// and its stream is read and dropped; a caller who would pass the `ConnectionLimits` is hung up on at once.
class HttpsServer {
public:
    using Handler = std::function<ServiceResponse(const ServiceRequest&)>;

    /// Listens from now on. Throws `std::runtime_error` if it cannot. `log` hears of callers who were turned away.
    HttpsServer(const CertificateFiles& identity, const std::string& host, uint16_t port, Handler handler,
                LogSinks log = {});

    /// Ends the open streams and waits for the calls that are under way.
    ~HttpsServer();

private:
    class Listener;

    void Answer(const httplib::Request& request, std::string body, httplib::Response& response);

    Handler _handler;
    LogSinks _log;
    std::atomic<bool> _isStopping = false;
    std::unique_ptr<Listener> _listener;
    std::thread _thread;
};

} // namespace vexa::services
