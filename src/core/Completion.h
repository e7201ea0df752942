#pragma once

#include "core/WaitList.h"

#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace vexa {

/// A value that arrives once. Copies share it, and any number of tasks may `co_await` it, before or after.
template <class T = std::monostate>
class Completion {
    struct State {
        std::optional<T> Value;
        WaitList Waiters;
    };

public:
    /// Resumes the waiting tasks before it returns. False, and nothing else, if there is a value already.
    bool TrySet(T value = {}) const {
        if (IsSet()) return false;
        _state->Value.emplace(std::move(value));
        _state->Waiters.ResumeAll();
        return true;
    }

    bool IsSet() const { return _state->Value.has_value(); }

    auto operator co_await() const {
        struct Awaiter {
            bool await_ready() const { return Shared->Value.has_value(); }
            void await_suspend(std::coroutine_handle<> coroutine) { Shared->Waiters.Add(Place, coroutine); }
            T await_resume() const { return *Shared->Value; }

            std::shared_ptr<State> Shared;
            Waiter Place;
        };
        return Awaiter{_state, {}};
    }

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace vexa
