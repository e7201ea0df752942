#pragma once

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// What the benchmarks that attack the services share.

namespace vexa {

/// The median and the longest of what was timed, as counters named after `what` ("join median ms"), or plain.
inline void ReportWaits(benchmark::State& state, std::vector<double> milliseconds, const std::string& what = "") {
    const std::string prefix = what.empty() ? "" : what + " ";
    std::ranges::sort(milliseconds);
    state.counters[prefix + "median ms"] = milliseconds.empty() ? 0 : milliseconds[milliseconds.size() / 2];
    state.counters[prefix + "longest ms"] = milliseconds.empty() ? 0 : milliseconds.back();
}

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// An attacker's callers run on machines of their own, not on the services' processor: so a crowd is a process of its
/// own, on half of the cores that the bench may use, and the services and whoever is timed share the other half. It is
/// made while the bench has no other thread, and waits to be told where the services are. `Shared`, which both
/// processes see, has an `IsStopping` flag that the crowd's work heeds.
template <class Shared>
class CrowdProcess {
public:
    /// `work` runs in the crowd's process once it is told where to call, and the process ends when it returns.
    using Work = std::function<void(const std::string& where, Shared& shared)>;

    explicit CrowdProcess(const Work& work)
        : _shared(static_cast<Shared*>(
              mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        if (_shared == MAP_FAILED) throw std::runtime_error("No memory to share with the crowd");
        new (_shared) Shared;
        CPU_ZERO(&_allowed);
        sched_getaffinity(0, sizeof _allowed, &_allowed);
        cpu_set_t crowd, services;
        CPU_ZERO(&crowd);
        CPU_ZERO(&services);
        for (int core = 0, seen = 0, count = CPU_COUNT(&_allowed); core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &_allowed)) CPU_SET(core, seen++ < count / 2 ? &crowd : &services);
        }

        int where[2] = {-1, -1};
        if (pipe(where) != 0) throw std::runtime_error("No pipe for the crowd");
        _child = fork();
        if (_child == 0) {
            // A bench that ends early takes its crowd with it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(where[1]);
            sched_setaffinity(0, sizeof crowd, &crowd);
            std::string message;
            for (char next = 0; read(where[0], &next, 1) == 1 && next != '\0';) message += next;
            if (!message.empty()) work(message, *_shared);
            _exit(0);
        }
        close(where[0]);
        _where = where[1];
        sched_setaffinity(0, sizeof services, &services);
    }

    CrowdProcess(const CrowdProcess&) = delete;
    CrowdProcess& operator=(const CrowdProcess&) = delete;

    ~CrowdProcess() {
        Stop();
        munmap(_shared, sizeof(Shared));
        sched_setaffinity(0, sizeof _allowed, &_allowed);
    }

    /// Tells the crowd where to call.
    void Send(const std::string& where) {
        const std::string message = where + '\0';
        if (write(_where, message.data(), message.size()) != static_cast<ssize_t>(message.size()))
            throw std::runtime_error("The crowd cannot be told where to call");
    }

    /// Waits until `isDone`, the crowd's process has ended, or `limit` has passed.
    void WaitUntil(const std::function<bool(const Shared&)>& isDone, std::chrono::seconds limit) const {
        const auto giveUpAt = std::chrono::steady_clock::now() + limit;
        while (!isDone(*_shared) && std::chrono::steady_clock::now() < giveUpAt &&
               waitpid(_child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    Shared& Tally() const { return *_shared; }

    /// Tells the crowd to stop, and waits until its process has ended and let go of its connections. False if it had
    /// been stopped already.
    bool Stop() {
        if (_child <= 0) return false;
        _shared->IsStopping = true;
        close(std::exchange(_where, -1));
        waitpid(std::exchange(_child, -1), nullptr, 0);
        return true;
    }

private:
    Shared* _shared;
    cpu_set_t _allowed;
    pid_t _child = -1;
    int _where = -1;
};

} // namespace vexa
