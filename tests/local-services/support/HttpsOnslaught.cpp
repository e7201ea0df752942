#include "tests/local-services/support/HttpsOnslaught.h"

#include "match-listener/MatchListenerClient.h"
#include "tests/local-services/support/LoopbackSocket.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr auto RoundPause = 250ms;
constexpr int HandshakeThreads = 16;

std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> NewContext() {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    return context;
}

} // namespace

/// A client's TLS connection that ends with its owner.
class HttpsOnslaught::Tls {
public:
    Tls(SSL_CTX* context, const char* from, const Plan& plan)
        : _socket(ConnectFrom(from, plan.Host, plan.Port, 2s)), _session(SSL_new(context), SSL_free) {
        _isUp = _socket >= 0 && SSL_set_fd(_session.get(), _socket) == 1 && SSL_connect(_session.get()) == 1;
    }
    Tls(const Tls&) = delete;
    Tls& operator=(const Tls&) = delete;
    ~Tls() {
        if (_socket >= 0) close(_socket);
    }

    bool IsUp() const { return _isUp && !HasHungUp(_socket); }

    bool Send(const std::string& text) {
        return _isUp && SSL_write(_session.get(), text.data(), static_cast<int>(text.size())) > 0 &&
               fcntl(_socket, F_SETFL, O_NONBLOCK) == 0;
    }

    /// Throws away whatever has come.
    void Drain() {
        char bytes[4096];
        while (_isUp && SSL_read(_session.get(), bytes, sizeof bytes) > 0) {
        }
    }

private:
    int _socket;
    std::unique_ptr<SSL, decltype(&SSL_free)> _session;
    bool _isUp = false;
};

HttpsOnslaught::HttpsOnslaught(Plan plan) : _plan(std::move(plan)) {
    _threads.Start(&HttpsOnslaught::HoldIdle, this);
    _threads.Start(&HttpsOnslaught::HoldStreams, this);
    for (int thread = 0; thread < HandshakeThreads; ++thread)
        _threads.Start(&HttpsOnslaught::ShakeHands, this, _plan.HandshakesPerSecond / HandshakeThreads);
}

void HttpsOnslaught::HoldIdle() {
    std::vector<int> open;
    while (!IsDone()) {
        std::erase_if(open, [](int socket) { return HasHungUp(socket) && close(socket) == 0; });
        while (static_cast<int>(open.size()) < _plan.IdleConnections && !IsDone()) {
            const int socket = ConnectFrom("127.0.0.2", _plan.Host, _plan.Port, 2s);
            if (socket < 0) break;
            open.push_back(socket);
            ++IdleOpened;
        }
        std::this_thread::sleep_for(RoundPause);
    }
    for (const int socket : open) close(socket);
}

void HttpsOnslaught::HoldStreams() {
    const auto context = NewContext();
    const std::string request =
        fmt::format("GET {} HTTP/1.1\r\nHost: {}:{}\r\nAccept: text/event-stream\r\n{}: {}\r\n{}: {}\r\n\r\n",
                    MatchListenerClient::Path, _plan.Host, _plan.Port, MatchListenerClient::EntityIdHeader,
                    _plan.EntityId, MatchListenerClient::TicketIdHeader, _plan.TicketId);

    std::vector<std::unique_ptr<Tls>> open;
    while (!IsDone()) {
        for (auto& stream : open) stream->Drain();
        std::erase_if(open, [](const auto& stream) { return !stream->IsUp(); });
        while (static_cast<int>(open.size()) < _plan.Streams && !IsDone()) {
            auto stream = std::make_unique<Tls>(context.get(), "127.0.0.3", _plan);
            if (!stream->Send(request)) break;
            open.push_back(std::move(stream));
            ++StreamsOpened;
        }
        std::this_thread::sleep_for(RoundPause);
    }
}

void HttpsOnslaught::ShakeHands(int perSecond) {
    const auto context = NewContext();
    const auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(1s) / perSecond;
    auto next = std::chrono::steady_clock::now();
    while (!IsDone()) {
        ++HandshakesTried;
        if (Tls(context.get(), "127.0.0.4", _plan).IsUp()) ++Handshakes;

        // A late handshake is not made up for, so that a slow moment does not end in a burst.
        next = std::max(next + interval, std::chrono::steady_clock::now() - interval);
        std::this_thread::sleep_until(next);
    }
}

} // namespace vexa
