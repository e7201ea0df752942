#include "local-services/https/HttpsServer.h"

#include "local-services/https/ConnectionLimits.h"
#include "local-services/https/TlsConnection.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <list>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;

constexpr int StreamPollMilliseconds = 20;

/// How often the accept loop looks up to see whether it is to stop.
constexpr int AcceptPollMilliseconds = 50;

/// A flood is told of in one line now and then, rather than in a line for each caller.
constexpr auto RefusalReportInterval = 5s;

/// The request line and all headers. The library matches some of them with patterns that recurse for each character.
constexpr size_t MaxHeadBytes = 4 * 1024;

/// An oversized body is read and thrown away up to here, since hanging up on it would lose the answer that says why.
constexpr size_t MaxDrainedBytes = 16 * 1024 * 1024;
constexpr size_t MaxChunkedBytes = 2 * ServiceRequest::MaxBodySize;

/// Keeps one byte more than the services take, so that they can tell.
std::string ReadBoundedBody(const httplib::Request& request, const httplib::ContentReader& read) {
    // The library hands a form over only in parts, and no call takes one.
    if (request.is_multipart_form_data()) return {};

    std::string body;
    size_t total = 0;
    read([&](const char* bytes, size_t count) {
        body.append(bytes, std::min(count, ServiceRequest::MaxBodySize + 1 - body.size()));
        total += count;
        return total <= MaxDrainedBytes;
    });
    return body;
}

/// Waits a moment. The stream has nothing that it may send to test the line, so we watch for the hang-up instead.
bool StaysConnected(int socket) {
    pollfd hangUp{socket, POLLRDHUP, 0};
    return poll(&hangUp, 1, StreamPollMilliseconds) <= 0;
}

/// The address without the port, or nothing if the socket has none that we know.
std::optional<std::string> PeerAddressOf(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return std::nullopt;

    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = peer.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
    if (!inet_ntop(peer.ss_family, bytes, text, sizeof text)) return std::nullopt;
    return text;
}

/// Hangs up with a reset, so that a refused caller leaves nothing behind, not even a closing handshake.
void Refuse(int socket) {
    const linger abort{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(socket);
}

} // namespace

class HttpsServer::Listener final : public httplib::SSLServer {
public:
    Listener(const CertificateFiles& identity, const std::atomic<bool>& isStopping)
        : SSLServer(identity.Certificate.c_str(), identity.Key.c_str()), _isStopping(isStopping) {
        set_tcp_nodelay(true);

        // The library's own options would let a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        // The library would read the body of any other method whole, whatever its size.
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "GET" || request.method == "POST") return HandlerResponse::Unhandled;
            response.status = static_cast<int>(HttpStatus::MethodNotAllowed);
            return HandlerResponse::Handled;
        });
    }

    ~Listener() override {
        _connections.clear();
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_.exchange(INVALID_SOCKET));
    }

    bool Bind(const std::string& host, uint16_t port) {
        // The library asks for a queue of only five callers.
        return bind_to_port(host, port) && ::listen(svr_sock_, SOMAXCONN) == 0;
    }

    /// Takes callers until told to stop, telling `log` of those that it turns away. The library's own loop would wait
    /// for a free thread, and meanwhile let nobody in; this one turns away whoever would pass a limit, at once.
    void Serve(const LogSinks& log) {
        const ScopedLogSinks sinks(log);
        while (!_isStopping) {
            pollfd waiting{svr_sock_, POLLIN, 0};
            if (poll(&waiting, 1, AcceptPollMilliseconds) <= 0) {
                // The last of a flood is told of too, once the wait is over, though nobody comes after it.
                ReportRefusals();
                continue;
            }

            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0) {
                // Out of descriptors: the caller waits in the queue until a connection ends.
                if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(10ms);
                continue;
            }

            std::erase_if(_connections,
                          [](const auto& served) { return served.wait_for(0s) == std::future_status::ready; });
            const auto address = PeerAddressOf(socket);
            auto place = address ? _limits.TryAdmit(*address) : std::nullopt;
            if (!place) {
                Refuse(socket);
                ++_refusedCount;
                _lastRefused = address.value_or("an unknown address");
                ReportRefusals();
                continue;
            }
            _connections.push_back(
                std::async(std::launch::async, [this, socket, address = *address, place = std::move(*place)]() mutable {
                    ServeOne(socket, address, std::move(place));
                }));
        }
        ReportRefusals(/*isLast=*/true);
    }

private:
    /// Tells of those turned away since the last report, if there are any and it is time, or the last time.
    void ReportRefusals(bool isLast = false) {
        const auto now = std::chrono::steady_clock::now();
        if (_refusedCount == 0 || (!isLast && now < _nextRefusalReport)) return;
        GameLog::Warning("Turned away {} connections since the last report, the last from {}: an address may hold {} "
                         "connections, {} of them in their handshake, and all callers {}",
                         std::exchange(_refusedCount, 0), _lastRefused, ConnectionLimits::MaxOpenPerAddress,
                         ConnectionLimits::MaxHandshakingPerAddress, ConnectionLimits::MaxOpen);
        _nextRefusalReport = now + RefusalReportInterval;
    }

    /// Serves one request only: an idle connection would hold a thread. The place is given up as the thread ends.
    void ServeOne(int socket, const std::string& address, ConnectionLimits::Place place) {
        TlsConnection connection(socket, ssl_context(), _isStopping, address);
        if (!connection.ShakeHands()) return;
        place.EndHandshake();

        connection.LimitReading(MaxHeadBytes);
        const auto onHeadRead = [&](httplib::Request& request) {
            // Between chunks, the library keeps a line of any length.
            connection.LimitReading(request.has_header("Transfer-Encoding") ? MaxChunkedBytes : MaxDrainedBytes);
            request.ssl = connection.Session();

            // A thousand ranges would multiply an answer a thousandfold.
            request.ranges.clear();
        };
        bool isClosed = false;
        process_request(connection, /*close_connection=*/true, isClosed, onHeadRead);
    }

    const std::atomic<bool>& _isStopping;
    ConnectionLimits _limits;
    std::list<std::future<void>> _connections;
    int _refusedCount = 0;
    std::string _lastRefused;
    std::chrono::steady_clock::time_point _nextRefusalReport;
};

HttpsServer::HttpsServer(const CertificateFiles& identity, const std::string& host, uint16_t port, Handler handler,
                         LogSinks log)
    : _handler(std::move(handler)), _log(std::move(log)), _listener(std::make_unique<Listener>(identity, _isStopping)) {
    const std::string anyPath = R"([\s\S]*)";
    _listener->Get(anyPath, [this](const auto& request, auto& response) { Answer(request, {}, response); });
    _listener->Post(anyPath, [this](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        Answer(request, ReadBoundedBody(request, read), response);
    });
    if (!_listener->Bind(host, port))
        throw std::runtime_error(fmt::format("Cannot listen for HTTPS on {}:{}", host, port));

    _thread = std::thread([this] { _listener->Serve(_log); });
}

HttpsServer::~HttpsServer() {
    _isStopping = true;
    _thread.join();
}

void HttpsServer::Answer(const httplib::Request& request, std::string body, httplib::Response& response) {
    ServiceResponse answer = _handler(
        {request.path, {request.headers.begin(), request.headers.end()}, std::move(body), request.remote_addr});
    response.status = static_cast<int>(answer.Status);
    if (!answer.Stream) return response.set_content(answer.Body, "application/json");

    const std::shared_ptr<IResponseStream> stream = std::move(answer.Stream);
    const int socket = SSL_get_fd(request.ssl);
    response.set_chunked_content_provider("text/event-stream", [this, stream, socket](size_t, httplib::DataSink& sink) {
        const auto bytes = stream->Read();
        if (!bytes) {
            sink.done();
            return true;
        }
        return bytes->empty() ? StaysConnected(socket) && !_isStopping : sink.write(bytes->data(), bytes->size());
    });
}

} // namespace vexa::services
