#pragma once

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace vexa {

/// Threads that work until they are told to stop or their time is up, whichever comes first, so that a test that
/// loads the services always ends by itself. They are stopped and waited for when this goes: hold it as the last
/// member, so that they are gone before whatever they use.
class BoundedThreads {
public:
    explicit BoundedThreads(std::chrono::steady_clock::duration timeLimit)
        : _end(std::chrono::steady_clock::now() + timeLimit) {}

    BoundedThreads(const BoundedThreads&) = delete;
    BoundedThreads& operator=(const BoundedThreads&) = delete;

    ~BoundedThreads() { Stop(); }

    /// The work asks `IsDone` as often as it can.
    template <class Work, class... Arguments>
    void Start(Work&& work, Arguments&&... arguments) {
        _threads.emplace_back(std::forward<Work>(work), std::forward<Arguments>(arguments)...);
    }

    bool IsDone() const { return _isStopping || std::chrono::steady_clock::now() >= _end; }

    /// Tells them to stop, and waits until they have.
    void Stop() {
        _isStopping = true;
        for (std::thread& thread : _threads) thread.join();
        _threads.clear();
    }

private:
    std::chrono::steady_clock::time_point _end;
    std::atomic<bool> _isStopping = false;
    std::vector<std::thread> _threads;
};

} // namespace vexa
