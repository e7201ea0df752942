#include "local-services/https/TlsConnection.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace vexa::services {
namespace {

constexpr int PollMilliseconds = 50;

} // namespace

TlsConnection::TlsConnection(int socket, SSL_CTX* context, const std::atomic<bool>& isStopping, std::string peerAddress)
    : _socket(socket),
      _session(SSL_new(context), SSL_free),
      _isStopping(isStopping),
      _peerAddress(std::move(peerAddress)) {}

TlsConnection::~TlsConnection() {
    if (_session && SSL_is_init_finished(Session())) SSL_shutdown(Session());
    close(_socket);
}

template <class Operation>
int TlsConnection::Complete(Deadline deadline, Operation operation) {
    while (std::chrono::steady_clock::now() < deadline) {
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

bool TlsConnection::ShakeHands() {
    return _session && fcntl(_socket, F_SETFL, O_NONBLOCK) == 0 && SSL_set_fd(Session(), _socket) == 1 &&
           Complete(_requestDeadline, [this] { return SSL_accept(Session()); }) > 0;
}

ssize_t TlsConnection::read(char* bytes, size_t size) {
    if (_bytesLeft == 0) return -1;

    const int wanted = static_cast<int>(std::min(size, _bytesLeft));
    const int count = Complete(_requestDeadline, [&] { return SSL_read(Session(), bytes, wanted); });
    if (count > 0) _bytesLeft -= static_cast<size_t>(count);
    return count;
}

ssize_t TlsConnection::write(const char* bytes, size_t size) {
    return Complete(NewDeadline(), [&] { return SSL_write(Session(), bytes, static_cast<int>(size)); });
}

} // namespace vexa::services
