#pragma once

#include "tests/local-services/support/BoundedThreads.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vexa {

/// A TCP relay on loopback between clients and a server that may move to another port. Once armed, it cuts: it calls
/// its errand (to kill the server, say) and drops every connection, before it passes on anything that the server sends
/// after it has committed.
class CuttingRelay {
public:
    CuttingRelay();
    CuttingRelay(const CuttingRelay&) = delete;
    CuttingRelay& operator=(const CuttingRelay&) = delete;
    ~CuttingRelay();

    /// "127.0.0.1:PORT", for the clients.
    std::string Domain() const { return "127.0.0.1:" + std::to_string(_port); }

    /// Where new connections go, as "host:port".
    void SetServer(const std::string& domain);

    /// Cuts `delay` after the next byte that a client sends, or as soon as `committed` is true if that is sooner.
    /// Either way it cuts within a few seconds.
    void Arm(std::optional<std::chrono::microseconds> delay, std::function<bool()> committed,
             std::function<void()> errand);

    /// Whether it has cut since it was armed.
    bool HasCut() const { return _hasCut; }

private:
    static constexpr std::chrono::seconds GiveUp{5};
    static constexpr std::chrono::minutes Lifetime{3};

    void Run();
    void Cut();

    int _listener = -1;
    uint16_t _port = 0;
    std::mutex _mutex;
    std::string _server;

    struct Plan {
        std::optional<std::chrono::microseconds> Delay;
        std::function<bool()> Committed;
        std::function<void()> Errand;
        std::optional<std::chrono::steady_clock::time_point> CutAt;
        std::chrono::steady_clock::time_point ArmedAt;
    };
    std::optional<Plan> _plan;
    std::atomic<bool> _hasCut = false;

    struct Pair {
        int Client;
        int Server;
    };
    std::vector<Pair> _pairs;

    BoundedThreads _threads{Lifetime};
};

} // namespace vexa
