#include "local-services/https/HttpsServer.h"

#include "core/Clock.h"
#include "core/FairGate.h"
#include "core/Mutex.h"
#include "core/RefusalTally.h"
#include "core/SharedTotal.h"
#include "local-services/https/TlsConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <list>
#include <unordered_map>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;

constexpr int StreamPollMilliseconds = 20;

/// How often the accept loop looks up to see whether it is to stop, and tells of refusals that are due.
constexpr int AcceptPollMilliseconds = 50;

/// Callers taken off the queue at most between two looks at those that have not said anything yet.
constexpr int AcceptBatch = 64;

/// The request line and all headers. The library matches some of them with patterns that recurse for each character.
constexpr size_t MaxHeadBytes = 4 * 1024;

/// One byte more than the services take, so that they can tell.
constexpr size_t KeptBodyBytes = ServiceRequest::MaxBodySize + 1;

/// What is thrown away of a body that was refused before it was read, and for how long at most: enough for a caller
/// that overshoots the limit a little to finish sending and read why, and little beside what a crowd would send.
constexpr size_t MaxDrainedBytes = 4 * 1024 * 1024;
constexpr auto DrainTime = 2s;

/// Between chunks, the library keeps a line of any length; this bounds the chunks' framing too.
constexpr size_t MaxChunkedBytes = 2 * ServiceRequest::MaxBodySize;

/// How long a connection may go without a whole request and still keep its place when others need it: from its accept,
/// its handshake included, or from the first byte of a further request. A real client sends at once.
constexpr auto ConnectionGrace = 1500ms;

/// How long a connection is kept open for the caller's next request; it gives way before any other meanwhile.
constexpr auto IdleTime = 5s;

/// Requests on one connection, which the answers tell the caller of; then it is closed, and a new one made.
constexpr size_t MostRequestsPerConnection = 1000;

/// The length that the request states, if it states one that can be read.
std::optional<uint64_t> StatedLength(const httplib::Request& request) {
    if (!request.has_header("Content-Length")) return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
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

/// Writing to a caller who has gone, or whose connection was cut, must fail, not end the services.
void IgnoreBrokenPipesOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// A caller's thread would otherwise carry the name of the accept loop that made it, and a list of threads would show
/// hundreds of accept loops.
void NameThisCallersThread() {
    pthread_setname_np(pthread_self(), "https-caller");
}

std::future<void> StartWithAsync(std::function<void()> work) {
    return std::async(std::launch::async, std::move(work));
}

/// A descriptor kept free for the moment when the process has no other: it is let go to take the next caller off
/// the queue and hang up on it, so that the queue does not stand full while the accept loop waits for a descriptor.
class SpareDescriptor {
public:
    SpareDescriptor() { Open(); }
    SpareDescriptor(const SpareDescriptor&) = delete;
    SpareDescriptor& operator=(const SpareDescriptor&) = delete;
    ~SpareDescriptor() {
        if (_file >= 0) close(_file);
    }

    /// Gives it up for `use`, and takes it again after; false if there was none to give.
    template <class Use>
    bool Lend(Use use) {
        if (_file < 0) {
            Open();
            return false;
        }
        close(std::exchange(_file, -1));
        use();
        Open();
        return true;
    }

private:
    void Open() { _file = open("/dev/null", O_RDONLY | O_CLOEXEC); }

    int _file = -1;
};

} // namespace

class HttpsServer::Listener final : public httplib::SSLServer {
public:
    /// One caller's connection, as its thread and whoever asks it to make room both see it.
    class Caller : public std::enable_shared_from_this<Caller> {
    public:
        Caller(int socket, std::string address) : Address(std::move(address)), _socket(socket) {}

        /// Lets the thread go at once: every wait on the socket ends, and so does its wait for a handshake's turn. The
        /// socket stays open until `Close`, so that its number cannot meanwhile be another's.
        void Cut() EXCLUDES(_mutex) {
            {
                const MutexLock lock(_mutex);
                _isCut = true;
                if (_socket >= 0) shutdown(_socket, SHUT_RDWR);
            }
            _stop.request_stop();
        }

        bool IsCut() const { return _isCut; }

        std::stop_token StopToken() const { return _stop.get_token(); }

        /// With a reset, for a caller that is turned away.
        void Close(bool withReset = false) EXCLUDES(_mutex) {
            const MutexLock lock(_mutex);
            if (_socket < 0) return;
            if (withReset) return Refuse(std::exchange(_socket, -1));
            close(std::exchange(_socket, -1));
        }

        int Socket() const EXCLUDES(_mutex) {
            const MutexLock lock(_mutex);
            return _socket;
        }

        /// Its whole request has come: it is answered whatever comes after, unless it has been asked to give way
        /// already (false), in which case nothing of the request may be run. Each total decides under its own lock,
        /// so a give-way and this never cross.
        bool Keep() {
            const bool isPlaceKept = !Place || Place->Keep();
            const bool areBytesKept = !BodyBytes || BodyBytes->Keep();
            return isPlaceKept && areBytesKept;
        }

        const std::string Address;
        const std::chrono::steady_clock::time_point AcceptedAt = std::chrono::steady_clock::now();
        /// Only the connection's own thread touches these once it runs.
        std::optional<SharedTotal::Share> Place;
        std::optional<SharedTotal::Share> BodyBytes;
        /// It was answered before its body was read whole.
        bool HasUnreadBody = false;
        /// Its answer was a stream, after which the connection is closed.
        bool IsStreamed = false;

    private:
        mutable Mutex _mutex;
        int _socket GUARDED_BY(_mutex);
        std::atomic<bool> _isCut = false;
        std::stop_source _stop;
    };

    Listener(const CertificateFiles& identity, const std::atomic<bool>& isStopping, const LogSinks& log,
             const HttpsOptions& options)
        : SSLServer(identity.Certificate.c_str(), identity.Key.c_str()),
          _isStopping(isStopping),
          _log(log),
          _budget(options.Budget),
          _startThread(options.StartThread ? options.StartThread : StartWithAsync),
          _places({_budget.Connections, _budget.ConnectionsPerAddress, ConnectionGrace}),
          _bodyBytes(
              {_budget.RequestBytes, std::min(_budget.RequestBytes, _budget.ConnectionsPerAddress * KeptBodyBytes)}),
          _handshakes(std::max<size_t>(_budget.Handshakes, 1), FairGate::Order::LeastUsedFirst),
          _overShare(fmt::format("Turned away connections: an address may hold {} of the {} connection places",
                                 _budget.ConnectionsPerAddress, _budget.Connections)),
          _allHeld(fmt::format("Turned away connections: all {} connection places are held, and no address holds "
                               "more than the one that called",
                               _budget.Connections)),
          _tooLarge(
              fmt::format("Refused request bodies over {} bytes, before reading them", ServiceRequest::MaxBodySize)) {
        set_tcp_nodelay(true);
        // Only what the answers tell: the connection's own thread keeps it open and closes it (`ServeOne`).
        set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(IdleTime).count());
        set_keep_alive_max_count(MostRequestsPerConnection);

        // The library's own options would let a second server share the port unnoticed.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        // The library would read the body of any other method whole, whatever its size; it is left unread, and the
        // connection closed after the answer.
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "GET" || request.method == "POST") return HandlerResponse::Unhandled;
            CallerOf(request).HasUnreadBody = true;
            response.status = static_cast<int>(HttpStatus::MethodNotAllowed);
            response.set_header("Connection", "close");
            return HandlerResponse::Handled;
        });
    }

    ~Listener() override {
        _connections.clear();
        // What the last connections refused is told too, now that they are all gone.
        const ScopedLogSinks sinks(_log);
        _refusals.ReportAll();
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_.exchange(INVALID_SOCKET));
    }

    bool Bind(const std::string& host, uint16_t port) {
        // The library asks for a queue of only five callers. Without blocking, a look at the queue takes all that
        // have come, and then stops.
        return bind_to_port(host, port) && ::listen(svr_sock_, SOMAXCONN) == 0 &&
               fcntl(svr_sock_, F_SETFL, fcntl(svr_sock_, F_GETFL) | O_NONBLOCK) == 0;
    }

    /// Takes callers until told to stop. The library's own loop would wait for a free thread, and meanwhile let
    /// nobody in; this one finds each caller a place at once, or hangs up on it at once, and gives it a thread once
    /// it has said something.
    void Serve() {
        // So that an operator can tell it apart in a list of threads, and see what it costs.
        pthread_setname_np(pthread_self(), "https-accept");
        const ScopedLogSinks sinks(_log);
        SpareDescriptor spare;
        // The queue and the callers who have not said anything yet, so that a look costs what is ready, not what
        // waits.
        _ready = epoll_create1(EPOLL_CLOEXEC);
        epoll_event queue{.events = EPOLLIN, .data = {.ptr = nullptr}};
        epoll_ctl(_ready, EPOLL_CTL_ADD, svr_sock_, &queue);
        auto nextSweep = std::chrono::steady_clock::now();
        while (!_isStopping) {
            // The last of a flood is told of too, once the wait is over, though nobody is turned away after it and
            // others keep coming.
            _refusals.Report();
            std::array<epoll_event, AcceptBatch> events{};
            const int ready = epoll_wait(_ready, events.data(), events.size(), AcceptPollMilliseconds);
            bool isQueueReady = false;
            for (int index = 0; index < ready; ++index) {
                if (events[index].data.ptr) {
                    Hear(static_cast<Caller*>(events[index].data.ptr));
                } else {
                    isQueueReady = true;
                }
            }
            if (const auto now = std::chrono::steady_clock::now(); now >= nextSweep) {
                DropUnheard(now);
                nextSweep = now + std::chrono::milliseconds(AcceptPollMilliseconds);
            }
            if (!isQueueReady) {
                std::erase_if(_connections, IsOver);
                continue;
            }

            // A flood costs one look at those that wait for each batch of callers, not for each caller.
            for (int taken = 0; taken < AcceptBatch; ++taken) {
                const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
                if (socket >= 0) {
                    Admit(socket);
                    continue;
                }
                if (errno != EMFILE && errno != ENFILE) break;
                const bool isLent = spare.Lend([&] {
                    const int caller = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
                    if (caller < 0) return;
                    _refusals.Count("Turned away connections: the process has no descriptor left for them",
                                    PeerAddressOf(caller).value_or(""));
                    Refuse(caller);
                });
                // With not even the spare, the queue waits a moment for a connection to end, rather than spin.
                if (!isLent) std::this_thread::sleep_for(10ms);
                break;
            }
        }
        for (const auto& [key, caller] : std::exchange(_unheard, {})) Drop(*caller);
        close(_ready);
        _handshakes.WakeAll();
    }

    /// Reached from a request through its TLS session.
    static Caller& CallerOf(const httplib::Request& request) {
        return *static_cast<Caller*>(SSL_get_app_data(request.ssl));
    }

    /// Room for a body of `length` bytes, or nothing (with the caller's connection told of it) if there is none.
    bool HoldBody(Caller& caller, size_t length) {
        if (length == 0) return true;
        caller.BodyBytes = _bodyBytes.TryTake(caller.Address, length, MakeRoomWith(caller.shared_from_this()));
        if (!caller.BodyBytes)
            _refusals.Count("Turned away request bodies: the bytes held for the bodies of all callers are full",
                            caller.Address);
        return caller.BodyBytes.has_value();
    }

    void CountTooLarge(const Caller& caller) { _refusals.Count(_tooLarge, caller.Address); }

private:
    static bool IsOver(const std::future<void>& served) { return served.wait_for(0s) == std::future_status::ready; }

    /// Asked of a caller that is to make room for another address; it may have gone by then.
    SharedTotal::GiveWay MakeRoomWith(const std::shared_ptr<Caller>& caller) {
        return [this, weak = std::weak_ptr(caller)] {
            const auto caller = weak.lock();
            if (!caller) return;
            caller->Cut();
            _refusals.Count("Cut connections that waited for a request, had not yet sent a whole one, or were streams "
                            "of tickets, to make room for other addresses",
                            caller->Address);
        };
    }

    void Admit(int socket) {
        const auto address = PeerAddressOf(socket);
        if (!address) return Refuse(socket);

        const auto caller = std::make_shared<Caller>(socket, *address);
        caller->Place = _places.TryTake(*address, 1, MakeRoomWith(caller));
        if (!caller->Place) {
            const bool isOverShare = _places.HeldBy(*address) >= _budget.ConnectionsPerAddress;
            _refusals.Count(isOverShare ? _overShare : _allHeld, *address);
            return Refuse(socket);
        }

        epoll_event spoken{.events = EPOLLIN | EPOLLRDHUP, .data = {.ptr = caller.get()}};
        if (epoll_ctl(_ready, EPOLL_CTL_ADD, socket, &spoken) != 0) return Drop(*caller);
        _unheard.emplace(caller.get(), caller);
    }

    /// Gives a caller that has spoken (its hello, say) a thread, or drops it if it was cut meanwhile.
    void Hear(Caller* spoken) {
        const auto entry = _unheard.find(spoken);
        if (entry == _unheard.end()) return;
        const std::shared_ptr<Caller> caller = std::move(entry->second);
        _unheard.erase(entry);
        epoll_ctl(_ready, EPOLL_CTL_DEL, caller->Socket(), nullptr);
        if (caller->IsCut()) return Drop(*caller);
        Start(caller);
    }

    /// Drops the callers that were cut, or have said nothing for as long as a request may take.
    void DropUnheard(std::chrono::steady_clock::time_point now) {
        std::erase_if(_unheard, [&](const auto& entry) {
            Caller& caller = *entry.second;
            if (!caller.IsCut() && now - caller.AcceptedAt < TlsConnection::TimeLimit) return false;
            epoll_ctl(_ready, EPOLL_CTL_DEL, caller.Socket(), nullptr);
            Drop(caller);
            return true;
        });
    }

    static void Drop(Caller& caller) {
        caller.Place.reset();
        caller.Close();
    }

    void Start(const std::shared_ptr<Caller>& caller) {
        std::erase_if(_connections, IsOver);
        try {
            _connections.push_back(_startThread([this, caller] { ServeOne(*caller); }));
        } catch (const std::system_error&) {
            _refusals.Count("Turned away connections: no thread could be made for them", caller->Address);
            caller->Place.reset();
            caller->Close(/*withReset=*/true);
        }
    }

    /// Serves the caller's requests one after another, for as long as it sends them within the idle time and has not
    /// been asked to make room. The place is given up as the thread ends.
    void ServeOne(Caller& caller) {
        const ScopedLogSinks sinks(_log);
        IgnoreBrokenPipesOnThisThread();
        NameThisCallersThread();
        {
            TlsConnection connection(caller.Socket(), ssl_context(), _isStopping, caller.Address, caller.AcceptedAt);
            const auto givesUp = [&] { return caller.IsCut() || _isStopping; };
            if (connection.ShakeHands(_handshakes, givesUp, caller.StopToken())) {
                SSL_set_app_data(connection.Session(), &caller);
                bool isHeadRead = false;
                const auto onHeadRead = [&](httplib::Request& request) {
                    isHeadRead = true;
                    connection.LimitReading(request.has_header("Transfer-Encoding") ? MaxChunkedBytes : KeptBodyBytes);
                    request.ssl = connection.Session();

                    // A thousand ranges would multiply an answer a thousandfold.
                    request.ranges.clear();
                };
                for (size_t served = 0; served < MostRequestsPerConnection && !givesUp(); ++served) {
                    if (served > 0 && !AwaitNextRequest(caller, connection)) break;
                    // The first request shares its time with the handshake.
                    if (served == 0)
                        connection.LimitReading(MaxHeadBytes);
                    else
                        connection.StartRequest(MaxHeadBytes);
                    bool isClosed = false;
                    isHeadRead = false;
                    const bool isLast = served + 1 == MostRequestsPerConnection;
                    // After a head that could not be read, what follows is no request.
                    if (!process_request(connection, isLast, isClosed, onHeadRead) || isClosed || !isHeadRead) break;
                    caller.BodyBytes.reset();
                    if (caller.HasUnreadBody || caller.IsStreamed || !caller.Place->Idle()) break;
                }
            }
        }
        if (caller.HasUnreadBody) DrainWhatFollows(caller);
        caller.BodyBytes.reset();
        caller.Place.reset();
        caller.Close();
    }

    /// Waits, idle, for the first byte of the caller's next request; false if none comes in time or the connection is
    /// to make room meanwhile. Once it comes, the place may give way only as a new one's may.
    bool AwaitNextRequest(Caller& caller, TlsConnection& connection) {
        const auto giveUpAt = std::chrono::steady_clock::now() + IdleTime;
        while (!caller.IsCut() && !_isStopping && std::chrono::steady_clock::now() < giveUpAt) {
            if (SSL_pending(connection.Session()) > 0) return caller.Place->Resume();
            pollfd ready{connection.socket(), POLLIN, 0};
            if (poll(&ready, 1, AcceptPollMilliseconds) > 0) return !caller.IsCut() && caller.Place->Resume();
        }
        return false;
    }

    /// A caller that is still sending when we hang up would be sent a reset, and lose the answer that says why: so
    /// we say we are done, and throw away a little of what still comes, for a moment, before closing.
    void DrainWhatFollows(Caller& caller) {
        const int socket = caller.Socket();
        shutdown(socket, SHUT_WR);
        const auto giveUpAt = std::chrono::steady_clock::now() + DrainTime;
        char bytes[4096];
        for (size_t drained = 0; drained < MaxDrainedBytes && !caller.IsCut() && !_isStopping &&
                                 std::chrono::steady_clock::now() < giveUpAt;) {
            pollfd ready{socket, POLLIN, 0};
            if (poll(&ready, 1, StreamPollMilliseconds) <= 0) continue;
            const ssize_t count = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (count <= 0) break;
            drained += static_cast<size_t>(count);
        }
    }

    const std::atomic<bool>& _isStopping;
    const LogSinks& _log;
    const ServicesBudget _budget;
    const HttpsOptions::ThreadStart _startThread;
    SharedTotal _places;
    SharedTotal _bodyBytes;
    FairGate _handshakes;
    const SystemClock _clock;
    RefusalTally _refusals{_clock};
    const std::string _overShare;
    const std::string _allHeld;
    const std::string _tooLarge;
    /// Only the accepting thread touches these.
    std::list<std::future<void>> _connections;
    /// Callers that have not said a word since they were taken: each holds a place, but no thread, until it does.
    std::unordered_map<const Caller*, std::shared_ptr<Caller>> _unheard;
    int _ready = -1;
};

HttpsServer::HttpsServer(const CertificateFiles& identity, const std::string& host, uint16_t port, Handler handler,
                         LogSinks log, Options options)
    : _handler(std::move(handler)),
      _log(std::move(log)),
      _listener(std::make_unique<Listener>(identity, _isStopping, _log, options)) {
    const std::string anyPath = R"([\s\S]*)";
    // A GET has no body, so its whole request has come.
    _listener->Get(anyPath, [this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, {}, response);
    });
    _listener->Post(anyPath, [this](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        Listener::Caller& caller = Listener::CallerOf(request);
        // The library hands a form over only in parts, and no call takes one.
        if (request.is_multipart_form_data()) {
            caller.HasUnreadBody = true;
            return Answer(request, {}, response);
        }

        // Too large a body is refused from what it says of itself, before any of it is read; the services say
        // why, as they do of any body over the limit.
        const auto stated = StatedLength(request);
        if (stated && *stated > ServiceRequest::MaxBodySize) {
            caller.HasUnreadBody = true;
            _listener->CountTooLarge(caller);
            return Answer(request, {}, response, /*isTooLarge=*/true);
        }
        if (!_listener->HoldBody(caller, stated.value_or(KeptBodyBytes))) {
            caller.HasUnreadBody = true;
            response.status = static_cast<int>(HttpStatus::ServiceUnavailable);
            response.set_header("Connection", "close");
            return;
        }

        std::string body;
        read([&](const char* bytes, size_t count) {
            body.append(bytes, std::min(count, KeptBodyBytes - body.size()));
            return body.size() < KeptBodyBytes;
        });
        if (body.size() > ServiceRequest::MaxBodySize) {
            caller.HasUnreadBody = true;
            _listener->CountTooLarge(caller);
            return Answer(request, {}, response, /*isTooLarge=*/true);
        }
        Answer(request, std::move(body), response);
    });
    if (!_listener->Bind(host, port))
        throw std::runtime_error(fmt::format("Cannot listen for HTTPS on {}:{}", host, port));

    _thread = std::thread([this] { _listener->Serve(); });
}

HttpsServer::~HttpsServer() {
    _isStopping = true;
    _thread.join();
}

void HttpsServer::Answer(const httplib::Request& request, std::string body, httplib::Response& response,
                         bool isTooLarge) {
    Listener::Caller& caller = Listener::CallerOf(request);
    // Either the connection keeps its place and its request is run, or it has given way and nothing of it runs.
    if (!caller.Keep()) {
        response.status = static_cast<int>(HttpStatus::ServiceUnavailable);
        response.set_header("Connection", "close");
        return;
    }
    if (isTooLarge) body.clear();
    ServiceResponse answer = _handler({request.path,
                                       {request.headers.begin(), request.headers.end()},
                                       std::move(body),
                                       request.remote_addr,
                                       isTooLarge});
    if (!answer.Stream) {
        response.status = static_cast<int>(answer.Status);
        if (caller.HasUnreadBody) response.set_header("Connection", "close");
        return response.set_content(answer.Body, "application/json");
    }
    // A stream holds its connection for as long as its ticket is sought, mostly idle: it may still make room for
    // another address, or a crowd with a ticket for each of its connections would hold every place for good. Only a
    // GET is streamed, since a request with a body is answered once it is read.
    response.set_header("Connection", "close");
    caller.IsStreamed = true;
    if (request.method != "GET") {
        response.status = static_cast<int>(HttpStatus::MethodNotAllowed);
        return;
    }
    if (!caller.Place->Linger()) return;
    response.status = static_cast<int>(answer.Status);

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
