#pragma once

#include <openssl/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// As the library's own header names it.
typedef struct ssl_session_st SSL_SESSION;

namespace vexa {

/// One TLS connection to a server from a loopback address of its own, which sends and reads only what a test tells
/// it to. It trusts any certificate: it is there to try the server, not to be kept safe.
class TlsProbe {
public:
    /// Connects and shakes hands, giving up after `limit`; `IsUp` says whether it could. With `resume`, it offers to
    /// take up that session again.
    TlsProbe(const std::string& from, const std::string& host, uint16_t port,
             std::chrono::milliseconds limit = std::chrono::seconds(5), SSL_SESSION* resume = nullptr);
    TlsProbe(const TlsProbe&) = delete;
    TlsProbe& operator=(const TlsProbe&) = delete;
    ~TlsProbe();

    bool IsUp() const { return _isUp; }

    /// The handshake took up a session from before, rather than making a new one.
    bool IsResumed() const;

    /// The session as the server last left it, to be taken up by another connection; read an answer first, since the
    /// server sends what resumes it after the handshake.
    std::unique_ptr<SSL_SESSION, void (*)(SSL_SESSION*)> SessionToResume() const;

    /// The server has closed the connection, or cut it.
    bool HasHungUp() const;

    bool Send(std::string_view bytes);

    /// What comes until the server hangs up, or `limit` passes.
    std::string Receive(std::chrono::milliseconds limit);

private:
    /// Waits for the socket as the last TLS call asked; false once `deadline` has passed.
    bool Await(int result, std::chrono::steady_clock::time_point deadline);

    int _socket = -1;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _context;
    std::unique_ptr<SSL, void (*)(SSL*)> _session;
    bool _isUp = false;
};

} // namespace vexa
