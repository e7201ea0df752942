#pragma once

#include "tests/local-services/support/BoundedThreads.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace vexa {

/// Callers that try to use up the HTTPS side, each kind from a loopback address of its own and on threads of its own,
/// until they are dropped or their time runs out. Whatever they are refused, they try again.
class HttpsOnslaught {
public:
    struct Plan {
        std::string Host;
        uint16_t Port = 0;

        /// Whose ticket the streams watch.
        std::string EntityId;
        std::string TicketId;

        /// TCP connections that never say a word, from 127.0.0.2.
        int IdleConnections = 600;

        /// Streams on the one ticket, from 127.0.0.3.
        int Streams = 520;

        /// Handshakes that are hung up on once done, from 127.0.0.4.
        int HandshakesPerSecond = 800;

        std::chrono::seconds TimeLimit{60};
    };

    explicit HttpsOnslaught(Plan plan);
    HttpsOnslaught(const HttpsOnslaught&) = delete;
    HttpsOnslaught& operator=(const HttpsOnslaught&) = delete;

    /// How many got through so far, of each kind.
    std::atomic<int> IdleOpened = 0;
    std::atomic<int> StreamsOpened = 0;
    std::atomic<int> Handshakes = 0;

    /// Handshakes begun, those that were turned away included.
    std::atomic<int> HandshakesTried = 0;

private:
    class Tls;

    bool IsDone() const { return _threads.IsDone(); }
    void HoldIdle();
    void HoldStreams();
    void ShakeHands(int perSecond);

    Plan _plan;
    BoundedThreads _threads{_plan.TimeLimit};
};

} // namespace vexa
