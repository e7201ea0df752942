#pragma once

#include "core/GameLog.h"
#include "local-services/ServiceRequest.h"
#include "local-services/ServicesBudget.h"
#include "local-services/https/Certificate.h"

#include <atomic>
#include <functional>
#include <future>
#include <thread>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace vexa::services {

/// How an `HttpsServer` shares what it has.
struct HttpsOptions {
    /// Starts a connection's thread, or throws `std::system_error` if none can be made.
    using ThreadStart = std::function<std::future<void>(std::function<void()>)>;

    ServicesBudget Budget = {};
    /// A thread of its own with `std::async`, unless this says otherwise.
    ThreadStart StartThread = nullptr;
};

/// Carries requests to a handler over TLS. Each connection has a thread of its own, on which the handler is called
/// and its stream is read and dropped. The connection places, the handshakes under way and the bytes held for
/// request bodies are shared among the callers' addresses as the budget says: when the places are full, the address
/// that holds the most gives up its oldest connection that has not yet sent a whole request, or that streams what
/// becomes of a ticket, so that a newcomer gets in whatever a crowd of others does.
class HttpsServer {
public:
    using Handler = std::function<ServiceResponse(const ServiceRequest&)>;

    using Options = HttpsOptions;

    /// Listens from now on. Throws `std::runtime_error` if it cannot. `log` hears of callers who were turned away.
    HttpsServer(const CertificateFiles& identity, const std::string& host, uint16_t port, Handler handler,
                LogSinks log = {}, Options options = {});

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
