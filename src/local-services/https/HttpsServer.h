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

/// Carries requests to a handler over TLS. Each connection has a thread of its own once its caller has said something,
/// on which the handler is called and its stream is read and dropped; it serves the caller's further requests until it
/// has been idle for a few seconds. The connection places, the handshakes under way and the bytes held for request
/// bodies are shared among the callers' addresses as the budget says. A place is for work: when the places are full, an
/// idle connection gives way to a newcomer first, then one that has not sent a whole request within a short grace,
/// whatever the addresses hold, and then as the shares and the callers' recent comings say (`SharedTotal`), so that a
/// newcomer gets in whatever a crowd of others does. A connection either keeps its place for a request and runs it, or
/// gives way and runs nothing of it.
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

    /// Runs the handler once the connection has kept its place. A body that `isTooLarge` is not handed on.
    void Answer(const httplib::Request& request, std::string body, httplib::Response& response,
                bool isTooLarge = false);

    Handler _handler;
    LogSinks _log;
    std::atomic<bool> _isStopping = false;
    std::unique_ptr<Listener> _listener;
    std::thread _thread;
};

} // namespace vexa::services
