#pragma once

#include "core/TaskState.h"

#include <coroutine>
#include <optional>
#include <utility>

namespace vexa {

/// Where a task keeps what it returned.
template <class T>
class TaskValue {
public:
    void return_value(T value) { _value.emplace(std::move(value)); }
    T TakeValue() { return std::move(_value).value(); }

private:
    std::optional<T> _value;
};

template <>
class TaskValue<void> {
public:
    void return_void() const {}
    void TakeValue() const {}
};

/// A coroutine on the main thread, and its ownership.
///
/// It starts when it is called and runs up to its first wait. Await it, keep it, or hand it to a `TaskScope`:
/// dropping it cancels it, which destroys its locals and whatever it awaits. A task that is cancelled from within
/// runs on to its next wait. A failure that nobody asked for is logged.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both may be gone after the first wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type final : TaskState, TaskValue<T> {
        promise_type() : TaskState(std::coroutine_handle<promise_type>::from_promise(*this)) {}
        Task get_return_object() { return Task(*this); }
    };

    Task() = default;
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    ~Task() { Cancel(); }

    Task& operator=(Task&& other) noexcept {
        Task previous = std::move(other);
        std::swap(_promise, previous._promise);
        return *this;
    }

    bool IsPending() const { return _promise && !_promise->IsDone(); }
    bool IsDone() const { return _promise && _promise->IsDone(); }

    void Cancel() {
        if (_promise) std::exchange(_promise, nullptr)->Cancel();
    }

    /// Takes what a finished task returned, or throws what it threw.
    T Result() {
        _promise->RethrowFailure();
        return _promise->TakeValue();
    }

    // One task at a time may await it.
    bool await_ready() const { return _promise->IsDone(); }
    T await_resume() { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> parent) {
        _promise->ContinueWith(parent.promise());
    }

private:
    friend class TaskScope;

    explicit Task(promise_type& promise) : _promise(&promise) {}

    promise_type* _promise = nullptr;
};

} // namespace vexa
