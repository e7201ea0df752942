#pragma once

#include "tests/local-services/support/BoundedThreads.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace vexa {

/// TCP connections that never say a word (or only a first one), from many loopback addresses at once (127.1.1.1,
/// 127.1.1.2, ...), each opened again as the server hangs up on it, until this goes or its time runs out.
class SilentCrowd {
public:
    struct Plan {
        std::string Host;
        uint16_t Port = 0;
        int Addresses = 16;
        int PerAddress = 8;
        /// The third part of the crowd's first 250 addresses, so that two crowds come from apart; the next 250 are on
        /// the next network, and so on.
        int Network = 1;
        /// Sent once on each connection as it opens, such as the start of a handshake that is never finished.
        std::string Hello = {};
        std::chrono::seconds TimeLimit{30};
    };

    explicit SilentCrowd(Plan plan);
    SilentCrowd(const SilentCrowd&) = delete;
    SilentCrowd& operator=(const SilentCrowd&) = delete;

    /// Connections opened so far, and those of them that the server hung up on.
    std::atomic<int> Opened = 0;
    std::atomic<int> HungUp = 0;

    /// Rounds of looking for hang-ups and opening again.
    std::atomic<int> Rounds = 0;

private:
    void Hold();

    Plan _plan;
    BoundedThreads _threads{_plan.TimeLimit};
};

} // namespace vexa
