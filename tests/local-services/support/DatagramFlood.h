#pragma once

#include "tests/local-services/support/BoundedThreads.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

/// One address that sends a server junk datagrams of 1 to 60 bytes, as fast as it is told, from a few sockets of its
/// own on threads of their own; or, as a sender that forges where its datagrams come from would, a crowd of addresses
/// that share the rate: each bound to a socket of its own, or, for tens of thousands, each datagram with a source
/// address of its own set as it is sent. It stops when it is dropped, when its time runs out or when it has sent its
/// count.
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
        /// Each thread sends from one socket, and sets each datagram's source address in turn.
        bool IsForged = false;
        /// With `IsForged`: each datagram is this, if it is not empty, in place of junk.
        std::vector<uint8_t> Body = {};
    };

    explicit DatagramFlood(Plan plan);
    DatagramFlood(const DatagramFlood&) = delete;
    DatagramFlood& operator=(const DatagramFlood&) = delete;

    /// Datagrams that the system took from the sockets so far.
    std::atomic<int64_t> Sent = 0;

    /// The system would not send a datagram with the source address that it was given.
    std::atomic<bool> CannotForge = false;

    /// The processor time that the sending threads took, theirs and the system's on their behalf; told as each ends.
    std::atomic<double> CpuSeconds = 0;

    /// Stops sending, and waits until every thread has told its processor time.
    void Stop() { _threads.Stop(); }

    /// How many were sent each second since it began; read it while it runs.
    double PerSecondSent() const;

private:
    void Run(int thread);
    void RunForged(int thread);
    void TellCpu();

    Plan _plan;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    BoundedThreads _threads{_plan.TimeLimit};
};

} // namespace vexa
