#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace vexa {

/// What every `Task` keeps in its coroutine, whatever it returns: who awaits whom, and whether it may go on.
class TaskState {
public:
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    bool IsDone() const { return _done; }

    /// Destroys the coroutine, or, if its code is on the stack, does so when it next waits.
    void Cancel();

    void ContinueWith(TaskState& parent);
    void RethrowFailure();

    /// A failure that nobody is going to ask for is logged when it happens.
    void LogFailures();

    std::suspend_never initial_suspend() const { return {}; }
    void unhandled_exception();

    auto final_suspend() noexcept {
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return State.Finish(); }
            TaskState& State;
        };
        return Finish{{}, *this};
    }

    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        return Watched<decltype(AwaiterOf(std::forward<Awaitable>(awaitable)))>{
            *this, AwaiterOf(std::forward<Awaitable>(awaitable))};
    }

protected:
    explicit TaskState(std::coroutine_handle<> coroutine) : _coroutine(coroutine) {}
    ~TaskState();

private:
    template <class Awaitable>
    static decltype(auto) AwaiterOf(Awaitable&& awaitable) {
        if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
            return std::forward<Awaitable>(awaitable).operator co_await();
        } else {
            return static_cast<Awaitable&>(awaitable);
        }
    }

    /// Wraps every wait, to know when the coroutine runs and to end it there once it is cancelled.
    template <class Awaiter>
    struct Watched {
        bool await_ready() { return !State.OutermostCancelled() && Inner.await_ready(); }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) {
            static_assert(std::is_void_v<decltype(Inner.await_suspend(coroutine))>);
            if (State.Suspend()) Inner.await_suspend(coroutine);
        }

        decltype(auto) await_resume() {
            State._running = true;
            return Inner.await_resume();
        }

        TaskState& State;
        Awaiter Inner;
    };

    /// False if that was the end of the coroutine.
    bool Suspend();
    std::coroutine_handle<> Finish();
    TaskState* OutermostCancelled();
    bool IsOnStack() const;
    void LogFailure();

    std::coroutine_handle<> _coroutine;
    TaskState* _parent = nullptr;
    TaskState* _child = nullptr;
    std::exception_ptr _failure;
    bool* _destroyed = nullptr;
    bool _running = true;
    bool _done = false;
    bool _cancelled = false;
    bool _logsFailures = false;
};

} // namespace vexa
