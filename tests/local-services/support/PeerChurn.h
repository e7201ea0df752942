#pragma once

#include "tests/local-services/support/BoundedThreads.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace vexa {

/// One address that opens a crowd of fresh ENet peers to a server, forgets them without a word and opens the next,
/// and never asks to come in. It runs on a thread of its own until it is dropped or its time runs out.
class PeerChurn {
public:
    struct Plan {
        std::string From = "127.0.0.5";
        std::string Host;
        uint16_t Port = 0;
        int PeersPerRound = 1'100;
        std::chrono::milliseconds RoundLength{2'000};
        std::chrono::seconds TimeLimit{60};
    };

    explicit PeerChurn(Plan plan);
    PeerChurn(const PeerChurn&) = delete;
    PeerChurn& operator=(const PeerChurn&) = delete;

    /// Peers that the server let through ENet's own handshake so far.
    std::atomic<int> Connected = 0;
    std::atomic<int> Rounds = 0;

private:
    void Run();

    Plan _plan;
    BoundedThreads _threads{_plan.TimeLimit};
};

} // namespace vexa
