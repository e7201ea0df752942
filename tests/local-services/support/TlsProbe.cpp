#include "tests/local-services/support/TlsProbe.h"

#include "tests/local-services/support/LoopbackSocket.h"

#include <fcntl.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vexa {

TlsProbe::TlsProbe(const std::string& from, const std::string& host, uint16_t port, std::chrono::milliseconds limit,
                   SSL_SESSION* resume)
    : _context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free), _session(nullptr, SSL_free) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    _socket = ConnectFrom(from, host, port, limit);
    if (_socket < 0 || !_context || fcntl(_socket, F_SETFL, O_NONBLOCK) != 0) return;

    SSL_CTX_set_verify(_context.get(), SSL_VERIFY_NONE, nullptr);
    _session.reset(SSL_new(_context.get()));
    if (!_session || SSL_set_fd(_session.get(), _socket) != 1) return;
    if (resume && SSL_set_session(_session.get(), resume) != 1) return;
    for (;;) {
        const int result = SSL_connect(_session.get());
        if (result == 1) break;
        if (!Await(result, deadline)) return;
    }
    _isUp = true;
}

TlsProbe::~TlsProbe() {
    if (_socket >= 0) close(_socket);
}

bool TlsProbe::IsResumed() const {
    return _isUp && SSL_session_reused(_session.get()) == 1;
}

std::unique_ptr<SSL_SESSION, void (*)(SSL_SESSION*)> TlsProbe::SessionToResume() const {
    return {_session ? SSL_get1_session(_session.get()) : nullptr, SSL_SESSION_free};
}

bool TlsProbe::HasHungUp() const {
    return _socket < 0 || vexa::HasHungUp(_socket);
}

bool TlsProbe::Await(int result, std::chrono::steady_clock::time_point deadline) {
    const int need = SSL_get_error(_session.get(), result);
    if (need != SSL_ERROR_WANT_READ && need != SSL_ERROR_WANT_WRITE) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{_socket, static_cast<short>(need == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
    return poll(&ready, 1, static_cast<int>(left)) > 0;
}

bool TlsProbe::Send(std::string_view bytes) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (_isUp && !bytes.empty()) {
        const int result = SSL_write(_session.get(), bytes.data(), static_cast<int>(bytes.size()));
        if (result > 0) {
            bytes.remove_prefix(static_cast<size_t>(result));
        } else if (!Await(result, deadline)) {
            return false;
        }
    }
    return _isUp;
}

std::string TlsProbe::Receive(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string received;
    char bytes[4096];
    while (_isUp) {
        const int result = SSL_read(_session.get(), bytes, sizeof bytes);
        if (result > 0) {
            received.append(bytes, static_cast<size_t>(result));
        } else if (!Await(result, deadline)) {
            break;
        }
    }
    return received;
}

} // namespace vexa
