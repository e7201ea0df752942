#include "core/Mutex.h"
#include "local-services/https/Certificate.h"
#include "platform/http/HttpsClient.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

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
            const MutexLock lock(_mutex);
            _ports.insert(request.remote_port);
            if (SSL_session_reused(const_cast<SSL*>(request.ssl)) == 1) _resumed.insert(request.remote_port);
            response.set_content("answered " + request.body, "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        // Callers queue from the bind on, before the first accept.
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }

    ~CountingServer() {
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

/// Sends one call and waits, a bounded while, for its whole answer.
HttpProgress Call(HttpsClient& client, const Mailbox& mainThread, const std::string& url, const std::string& body) {
    HttpProgress answer;
    const auto call = client.Start({url, {}, body, 5s}, [&](HttpProgress progress) {
        answer.Status = progress.Status;
        answer.Bytes += progress.Bytes;
        answer.Failure = progress.Failure;
        answer.IsLast = progress.IsLast;
    });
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
        HttpsClient client(mainThread, ReadWholeFile(identity.Certificate));
        for (int call = 0; call < 10; ++call) {
            const HttpProgress answer = Call(client, mainThread, server.Url(), std::to_string(call));
            EXPECT_EQ(answer.Bytes, "answered " + std::to_string(call)) << kind << ": " << answer.Failure;
            EXPECT_EQ(answer.Status, 200) << kind;
            if (pauses && call == 4) std::this_thread::sleep_for(1500ms);
        }
        EXPECT_EQ(server.Connections(), connections) << kind;
        EXPECT_EQ(client.ConnectionsOpened(), connections) << kind;
        EXPECT_EQ(server.Resumed(), connections - 1) << kind;
    }
}

} // namespace
} // namespace vexa
