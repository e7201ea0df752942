/*
 * Carries a caller's bytes over TLS in waits short enough for a deadline or a stop to be noticed.
 * ShakeHands has to succeed first, as it makes the socket non-blocking and ties it to the session.
 * Reads then draw on a byte allowance and a deadline that StartRequest renews, while each write
 * has a deadline of its own.
 */
#include "local-services/https/TlsConnection.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace vexa::services {
namespace {

constexpr int PollMilliseconds = 50;

} // namespace

// Reading fails until StartRequest or LimitReading allows some bytes. The deadline counts from
// acceptance: a caller taken 3 seconds ago has 7 left for the handshake.
TlsConnection::TlsConnection(int socket, SSL_CTX* context, const std::atomic<bool>& isStopping, std::string peerAddress,
                             std::chrono::steady_clock::time_point acceptedAt)
    : _socket(socket),
      _session(SSL_new(context), SSL_free),
      _isStopping(isStopping),
      _peerAddress(std::move(peerAddress)),
      _requestDeadline(acceptedAt + TimeLimit) {}

TlsConnection::~TlsConnection() {
    if (_session && SSL_is_init_finished(Session())) SSL_shutdown(Session());
}

template <class Operation>
int TlsConnection::Complete(Deadline deadline, Operation operation) {
    while (std::chrono::steady_clock::now() < deadline) {
        // SSL_get_error also looks at this thread's error queue, where a leftover error would make
        // a mere wait look like a failure.
        ERR_clear_error();
        const int result = operation();
        if (result > 0) return result;

        const int need = SSL_get_error(Session(), result);
        if (_isStopping || (need != SSL_ERROR_WANT_READ && need != SSL_ERROR_WANT_WRITE)) break;

        pollfd ready{_socket, static_cast<short>(need == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
        poll(&ready, 1, PollMilliseconds);
    }
    return -1;
}

bool TlsConnection::ShakeHands(FairGate& processor, const std::function<bool()>& givesUp, std::stop_token stop) {
    if (!_session || fcntl(_socket, F_SETFL, O_NONBLOCK) != 0 || SSL_set_fd(Session(), _socket) != 1) return false;

    short awaited = POLLIN;
    while (std::chrono::steady_clock::now() < _requestDeadline && !givesUp()) {
        pollfd ready{_socket, awaited, 0};
        if (poll(&ready, 1, PollMilliseconds) <= 0 || givesUp()) continue;

        int need = SSL_ERROR_NONE;
        {
            // The key exchange in answer to the caller's hello is what costs; the steps after it go without a turn.
            const OSSL_HANDSHAKE_STATE state = SSL_get_state(Session());
            const bool isHello = state == TLS_ST_BEFORE || state == TLS_ST_SR_CLNT_HELLO;
            // The turn lasts only for this block, so it is not held during the next poll.
            const auto turn = isHello ? processor.Enter(_peerAddress, givesUp, stop) : std::nullopt;
            if (isHello && !turn) return false;
            ERR_clear_error();
            const int result = SSL_accept(Session());
            if (result > 0) return true;
            need = SSL_get_error(Session(), result);
        }
        if (need != SSL_ERROR_WANT_READ && need != SSL_ERROR_WANT_WRITE) return false;
        awaited = need == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
    }
    return false;
}

ssize_t TlsConnection::read(char* bytes, size_t size) {
    if (_bytesLeft == 0) return -1;

    // With 100 bytes left, a read of 4096 asks for 100; if 60 come, 40 remain.
    const int wanted = static_cast<int>(std::min(size, _bytesLeft));
    const int count = Complete(_requestDeadline, [&] { return SSL_read(Session(), bytes, wanted); });
    if (count > 0) _bytesLeft -= static_cast<size_t>(count);
    return count;
}

ssize_t TlsConnection::write(const char* bytes, size_t size) {
    // OpenSSL wants a waiting write repeated with the same arguments, which the lambda keeps.
    return Complete(NewDeadline(), [&] { return SSL_write(Session(), bytes, static_cast<int>(size)); });
}

} // namespace vexa::services
