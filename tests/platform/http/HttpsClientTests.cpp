/*
 * Runs HttpsClient against two real TLS servers on loopback to see when it keeps, reopens and
 * resumes connections, and when it sends a call again. One server counts the connections it was
 * called on, the other drops its first connection at a chosen moment. Both work on threads of
 * their own and guard what they record with a mutex. Call starts a request and keeps delivering
 * the mailbox until the answer is whole, since the client's progress arrives that way.
 */
#include "core/Mutex.h"
#include "local-services/https/Certificate.h"
#include "platform/http/HttpsClient.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;

/// A server on loopback that keeps each connection for as many requests as it is told, and counts the connections
/// that its callers came on.
class CountingServer {
public:
    CountingServer(const services::CertificateFiles& identity, size_t requestsPerConnection,
                   std::chrono::seconds idleTime)
        : _server(identity.Certificate.c_str(), identity.Key.c_str()) {
        _server.set_keep_alive_max_count(requestsPerConnection);
        _server.set_keep_alive_timeout(idleTime.count());
        _server.Post("/call", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's threads while the test reads the counts from its
            // own.
            const MutexLock lock(_mutex);
            // The caller's port stands for its connection. Being a set, it counts a connection
            // once however many requests came on it.
            _ports.insert(request.remote_port);
            if (SSL_session_reused(const_cast<SSL*>(request.ssl)) == 1) _resumed.insert(request.remote_port);
            response.set_content("answered " + request.body, "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        // Callers queue from the bind on, before the first accept.
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }

    ~CountingServer() {
        // Stopping makes the listening call return, without which the join would wait for ever.
        // Joining here also ends the thread before the members it uses are destroyed.
        _server.stop();
        _thread.join();
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/call"; }

    size_t Connections() {
        const MutexLock lock(_mutex);
        return _ports.size();
    }

    /// Of those, the connections whose TLS session was taken up again from an earlier one.
    size_t Resumed() {
        const MutexLock lock(_mutex);
        return _resumed.size();
    }

private:
    httplib::SSLServer _server;
    int _port = 0;
    std::thread _thread;
    Mutex _mutex;
    std::set<int> _ports GUARDED_BY(_mutex);
    std::set<int> _resumed GUARDED_BY(_mutex);
};

/// A server on loopback whose first connection answers one request and then goes without a word: either at once,
/// before the caller's next request comes, or as it comes, having read it. Every later connection answers all.
class DroppingServer {
public:
    DroppingServer(const services::CertificateFiles& identity, bool readsTheNextRequest)
        : _readsTheNextRequest(readsTheNextRequest) {
        SSL_CTX_use_certificate_chain_file(_tls.get(), identity.Certificate.c_str());
        SSL_CTX_use_PrivateKey_file(_tls.get(), identity.Key.c_str(), SSL_FILETYPE_PEM);
        // Port 0 lets the system choose a free one, which getsockname then reads back for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(_listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(_listener, 8);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        // Started last, when the socket is listening and the members that Serve uses are set up.
        _thread = std::thread([this] { Serve(); });
    }

    // The thread sees the flag after at most one 100 ms poll, or after the connection it is busy
    // with ends. The listener is closed after the join because the thread still polls it until
    // then.
    ~DroppingServer() {
        _isStopped = true;
        _thread.join();
        close(_listener);
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/call"; }

    /// The requests that reached it, those on a dropped connection included.
    std::vector<std::string> Bodies() {
        const MutexLock lock(_mutex);
        return _bodies;
    }

private:
    // Serves one connection at a time, so the next caller waits in the queue until the current
    // connection is closed.
    void Serve() {
        for (int connection = 0; connection < 20 && !_isStopped; ++connection) {
            pollfd waiting{.fd = _listener, .events = POLLIN};
            // Waits in short turns so that the stop flag is noticed. A turn without a caller takes
            // back the loop's count, which keeps number 0 for the first connection really
            // accepted.
            if (poll(&waiting, 1, 100) != 1) {
                --connection;
                continue;
            }
            const int socket = accept(_listener, nullptr, nullptr);
            // A read on a silent connection fails after 2 seconds, so a caller that keeps its
            // connection open can't hold up the thread, or the join, for good.
            const timeval limit{.tv_sec = 2};
            setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            SSL* tls = SSL_new(_tls.get());
            SSL_set_fd(tls, socket);
            if (SSL_accept(tls) == 1) {
                const bool drops = connection == 0;
                for (int request = 0; request < 20; ++request) {
                    // Goes after the first answer without reading on, so the second request is not
                    // recorded here.
                    if (drops && request == 1 && !_readsTheNextRequest) break;
                    const std::optional<std::string> body = ReadRequest(tls);
                    if (!body) break;
                    {
                        const MutexLock lock(_mutex);
                        _bodies.push_back(*body);
                    }
                    // The second request has been read and recorded but gets no answer, so the
                    // caller can't tell whether it was carried out.
                    if (drops && request == 1) break;
                    const std::string answer = "answered " + *body;
                    const std::string message =
                        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer.size()) + "\r\n\r\n" + answer;
                    SSL_write(tls, message.data(), static_cast<int>(message.size()));
                }
            }
            SSL_shutdown(tls);
            SSL_free(tls);
            close(socket);
        }
    }

    /// The body of the next request, or none once the connection ends.
    static std::optional<std::string> ReadRequest(SSL* tls) {
        std::string bytes;
        // Reads on until the head is complete and the whole body has come. The order of the two
        // tests matters: BodyEnd is asked only once the end of the head has been found. For a head
        // that ends at 100 and a length of 1, it waits for 105 bytes.
        for (size_t end = 0;
             (end = bytes.find("\r\n\r\n")) == std::string::npos || bytes.size() < BodyEnd(bytes, end);) {
            char chunk[4096];
            const int count = SSL_read(tls, chunk, sizeof chunk);
            // A closed connection, an error and the time limit all come out as no request.
            if (count <= 0) return std::nullopt;
            bytes.append(chunk, count);
        }
        // Steps over the blank line to the body. BodyEnd wants the position before it, hence the 4
        // taken off again.
        const size_t end = bytes.find("\r\n\r\n") + 4;
        return bytes.substr(end, BodyEnd(bytes, end - 4) - end);
    }

    // Returns the position just past the body, given where the blank line after the head starts. A
    // request without a length, or with the words found only beyond the head, counts as having no
    // body. The 16 is the length of the text searched for, and the number after it is read up to
    // the line's end.
    static size_t BodyEnd(const std::string& bytes, size_t headEnd) {
        const size_t length = bytes.find("Content-Length: ");
        if (length == std::string::npos || length > headEnd) return headEnd + 4;
        return headEnd + 4 + std::stoul(bytes.substr(length + 16));
    }

    const bool _readsTheNextRequest;
    // Set up before the constructor's body runs, which loads the certificate and key into it. The
    // context is freed with the server, after the destructor has joined the thread.
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    const int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    // Written by the test's thread and read by the server's, without the mutex.
    std::atomic<bool> _isStopped = false;
    std::thread _thread;
    Mutex _mutex;
    std::vector<std::string> _bodies GUARDED_BY(_mutex);
};

/// Sends one call and waits, a bounded while, for its whole answer.
HttpProgress Call(HttpsClient& client, const Mailbox& mainThread, const std::string& url, const std::string& body) {
    HttpProgress answer;
    // Progress may come in several parts: the bytes are added up, while the status, the failure
    // and the end mark are taken from the latest part. The handler writes to a local of this
    // function, so the wait has to happen here.
    const auto call = client.Start({url, {}, body, 5s}, [&](HttpProgress progress) {
        answer.Status = progress.Status;
        answer.Bytes += progress.Bytes;
        answer.Failure = progress.Failure;
        answer.IsLast = progress.IsLast;
    });
    // If time runs out, the answer goes back as far as it came, with IsLast still false, and the
    // callers' checks on its bytes tell.
    const auto giveUpAt = std::chrono::steady_clock::now() + 10s;
    while (!answer.IsLast && std::chrono::steady_clock::now() < giveUpAt) {
        mainThread.Deliver();
        std::this_thread::sleep_for(1ms);
    }
    return answer;
}

TEST(HttpsClient, KeepsItsConnectionForTheNextCallAsLongAsTheServerKeepsItAndTakesUpItsTlsSessionOnTheNext) {
    const TemporaryFolder folder;
    const services::CertificateFiles identity = services::EnsureCertificate(folder.Path(), "127.0.0.1");
    // Ten calls make one connection when it is kept, ten when it closes after an answer, and five
    // when it serves two. In the last case the pause after the fifth call splits them into two
    // connections.
    const struct {
        std::string server;
        size_t requestsPerConnection;
        std::chrono::seconds idleTime;
        bool pausesAfterTheFifthCall;
        size_t connections;
    } cases[] = {
        {"keeps its connections", 100, 5s, false, 1},
        {"closes each connection after its answer", 1, 5s, false, 10},
        {"closes each connection after 2 answers", 2, 5s, false, 5},
        // The client finds its kept connection closed, and opens another without failing the call.
        {"closes a connection idle for a second", 100, 1s, true, 2},
    };
    for (const auto& [kind, requestsPerConnection, idleTime, pauses, connections] : cases) {
        CountingServer server(identity, requestsPerConnection, idleTime);
        const Mailbox mainThread;
        // Server, mailbox and client are new in each case, so no connection or TLS session carries
        // over. The client is declared last and so destroyed first, while the other two still
        // exist.
        HttpsClient client(mainThread, ReadWholeFile(identity.Certificate));
        for (int call = 0; call < 10; ++call) {
            const HttpProgress answer = Call(client, mainThread, server.Url(), std::to_string(call));
            EXPECT_EQ(answer.Bytes, "answered " + std::to_string(call)) << kind << ": " << answer.Failure;
            EXPECT_EQ(answer.Status, 200) << kind;
            // Call 4 is the fifth. The pause of 1.5 s outlasts the idle time of 1 s in the case
            // that asks for it.
            if (pauses && call == 4) std::this_thread::sleep_for(1500ms);
        }
        EXPECT_EQ(server.Connections(), connections) << kind;
        // Counted on both sides: the server knows only connections that brought a request, the
        // client those it opened.
        EXPECT_EQ(client.ConnectionsOpened(), connections) << kind;
        // The first connection has no earlier session to take up; those after it must all resume
        // one.
        EXPECT_EQ(server.Resumed(), connections - 1) << kind;
    }
}

TEST(HttpsClient, SendsACallAgainOnANewConnectionWhenTheServerDropsTheKeptOneWithoutAWord) {
    const TemporaryFolder folder;
    const services::CertificateFiles identity = services::EnsureCertificate(folder.Path(), "127.0.0.1");
    // Call 0 is answered on the first connection. In the first case call 1 reaches the server just
    // once, on the second connection. In the other it is read on the first, dropped, and sent
    // again on the second, so "1" is recorded twice.
    const struct {
        std::string server;
        bool readsTheNextRequest;
        std::vector<std::string> reached;
    } cases[] = {
        {"drops it before the next request", false, {"0", "1", "2"}},
        // The call may have been carried out, and is sent again: what the game sends more than once is written so
        // that it counts once.
        {"drops it as the next request comes", true, {"0", "1", "1", "2"}},
    };
    for (const auto& [kind, readsTheNextRequest, reached] : cases) {
        DroppingServer server(identity, readsTheNextRequest);
        const Mailbox mainThread;
        HttpsClient client(mainThread, ReadWholeFile(identity.Certificate));
        for (int call = 0; call < 3; ++call) {
            const HttpProgress answer = Call(client, mainThread, server.Url(), std::to_string(call));
            // The caller sees an ordinary answer even for the call whose connection was dropped.
            EXPECT_EQ(answer.Bytes, "answered " + std::to_string(call)) << kind << ": " << answer.Failure;
            // As after a pause, once the server has dropped it.
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_EQ(server.Bodies(), reached) << kind;
        // One connection that is dropped and one that serves the rest, in both cases.
        EXPECT_EQ(client.ConnectionsOpened(), 2U) << kind;
    }
}

} // namespace
} // namespace vexa
