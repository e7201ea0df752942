#pragma once

#include "tests/local-services/support/BoundedThreads.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace vexa {

/// One address that sends a server junk datagrams of 1 to 60 bytes, as fast as it is told, from a few sockets of its
/// own on threads of their own; or, as a sender that forges where its datagrams come from would, a crowd of addresses
/// that share the rate. It stops when it is dropped, when its time runs out or when it has sent its count.
class DatagramFlood {
public:
    struct Plan {
        /// The first address; each further one is the next after it.
        std::string From = "127.0.0.2";
        int Addresses = 1;
        std::string Host;
        uint16_t Port = 0;
        int PerSecond = 250'000;
        int Sockets = 4;
        int64_t Count = 100'000'000;
        uint32_t Seed = 1;
        std::chrono::seconds TimeLimit{60};
    };

    explicit DatagramFlood(Plan plan);
    DatagramFlood(const DatagramFlood&) = delete;
    DatagramFlood& operator=(const DatagramFlood&) = delete;

    /// Datagrams that the system took from the sockets so far.
    std::atomic<int64_t> Sent = 0;

    /// How many were sent each second since it began; read it while it runs.
    double PerSecondSent() const;

private:
    void Run(int thread);

    Plan _plan;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    BoundedThreads _threads{_plan.TimeLimit};
};

} // namespace vexa
