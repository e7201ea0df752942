#pragma once

#include "core/FairGate.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stop_token>
#include <string>

namespace vexa::services {

/// One caller's TLS connection, which takes only so many bytes and only for so long. The HTTP library's own would
/// read a header of any size, however slowly it came.
class TlsConnection final : public httplib::Stream {
public:
    /// For the handshake and the first request, for each further request from its first byte, and for each piece of
    /// an answer.
    static constexpr std::chrono::seconds TimeLimit{10};

    /// Works on the socket of a caller at `peerAddress`, taken at `acceptedAt`, which stays the caller's to close once
    /// this has gone. Stops waiting for a request once `isStopping` is set.
    TlsConnection(int socket, SSL_CTX* context, const std::atomic<bool>& isStopping, std::string peerAddress,
                  std::chrono::steady_clock::time_point acceptedAt = std::chrono::steady_clock::now());
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;
    ~TlsConnection() override;

    /// Takes a turn of `processor` for the key exchange, but waits for the caller's bytes without one, so that a
    /// caller who is slow to speak holds back nobody. Gives up as soon as `givesUp` says so, or `stop` is asked.
    bool ShakeHands(FairGate& processor, const std::function<bool()>& givesUp, std::stop_token stop = {});

    /// A new request, which has the time limit from now, and of which at most `headBytes` are read until it says more.
    void StartRequest(size_t headBytes) {
        _requestDeadline = NewDeadline();
        _bytesLeft = headBytes;
    }

    /// From now on, reading fails after `byteCount` bytes.
    void LimitReading(size_t byteCount) { _bytesLeft = byteCount; }

    SSL* Session() const { return _session.get(); }

    bool is_readable() const override { return _bytesLeft > 0; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    socket_t socket() const override { return _socket; }

    /// Without the port, which tells nothing about who the caller is.
    void get_remote_ip_and_port(std::string& address, int& port) const override {
        address = _peerAddress;
        port = 0;
    }
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    using Deadline = std::chrono::steady_clock::time_point;

    static Deadline NewDeadline() { return std::chrono::steady_clock::now() + TimeLimit; }

    /// Repeats a TLS operation until it gets somewhere; -1 if it fails or time runs out.
    template <class Operation>
    int Complete(Deadline deadline, Operation operation);

    int _socket;
    std::unique_ptr<SSL, decltype(&SSL_free)> _session;
    const std::atomic<bool>& _isStopping;
    std::string _peerAddress;
    Deadline _requestDeadline;
    size_t _bytesLeft = 0;
};

} // namespace vexa::services
