#pragma once

#include <openssl/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vexa {

/// One TLS connection to a server from a loopback address of its own, which sends and reads only what a test tells
/// it to. It trusts any certificate: it is there to try the server, not to be kept safe.
class TlsProbe {
public:
    /// Connects and shakes hands, giving up after `limit`; `IsUp` says whether it could.
    TlsProbe(const std::string& from, const std::string& host, uint16_t port,
             std::chrono::milliseconds limit = std::chrono::seconds(5));
    TlsProbe(const TlsProbe&) = delete;
    TlsProbe& operator=(const TlsProbe&) = delete;
    ~TlsProbe();

    bool IsUp() const { return _isUp; }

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
