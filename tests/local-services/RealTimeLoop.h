/*
 * Runs the scheduler about once a millisecond on the calling thread until a condition or task is
 * done, with one deadline of two minutes for the loop's whole life.
 */
#pragma once

#include "core/Scheduler.h"
#include "core/Task.h"

#include <thread>

namespace vexa {

/// The main thread of a test that waits for real sockets.
class RealTimeLoop {
public:
    void Frame() {
        if (Time.Now() > _giveUpAt) throw std::runtime_error("The test has waited too long");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames.RunFrame();
    }

    void RunUntil(const std::function<bool()>& isDone) {
        while (!isDone()) Frame();
    }

    template <class T>
    T Await(Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    SystemClock Time;
    Scheduler Frames{Time};

private:
    // Computed from `Time`, which therefore has to be declared above it.
    Clock::TimePoint _giveUpAt = Time.Now() + std::chrono::minutes(2);
};

} // namespace vexa
