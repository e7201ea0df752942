#pragma once

#include "core/Clock.h"
#include "core/Mailbox.h"
#include "core/WaitList.h"

#include <chrono>

namespace vexa {

/// Resumes the main thread's waiting tasks, once a frame.
class Scheduler {
public:
    using Seconds = std::chrono::duration<double>;

    /// A wait that ends in the first frame at or after its time.
    class [[nodiscard]] Timer : public Waiter {
    public:
        Timer(WaitList& list, Clock::TimePoint due) : Due(due), _list(list) {}

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> coroutine) { _list.Add(*this, coroutine); }
        void await_resume() const {}

        const Clock::TimePoint Due;

    private:
        WaitList& _list;
    };

    explicit Scheduler(const Clock& clock) : _clock(clock) {}

    const Clock& GetClock() const { return _clock; }

    /// For other threads: what they post runs at the start of the next frame.
    const Mailbox& MainThread() const { return _mailbox; }

    Timer NextFrame() { return {_timers, Clock::TimePoint::min()}; }
    Timer Delay(Seconds time) { return {_timers, _clock.Now() + std::chrono::round<Clock::Duration>(time)}; }
    Timer Delay(double seconds) { return Delay(Seconds(seconds)); }

    /// Delivers the mail, then resumes the tasks that were due when the frame began, in the order of their waiting.
    void RunFrame();

private:
    const Clock& _clock;
    Mailbox _mailbox;
    WaitList _timers;
};

} // namespace vexa
