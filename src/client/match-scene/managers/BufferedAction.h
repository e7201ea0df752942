#pragma once

#include "core/Event.h"

#include <optional>
#include <type_traits>

namespace vexa {

/// An event that hands the last value raised to whoever subscribes too late for it.
template <class T>
class BufferedAction {
public:
    void Invoke(const T& value) {
        _action.Raise(value);
        _storedValue.emplace(value);
    }

    /// The handler takes the value or nothing.
    template <class Handler>
    Subscription Sub(Handler handler) const {
        if (_storedValue) {
            if constexpr (std::is_invocable_v<Handler&, const T&>) {
                handler(*_storedValue);
            } else {
                handler();
            }
        }
        return _action.Subscribe(std::move(handler));
    }

private:
    Event<const T&> _action;
    std::optional<T> _storedValue;
};

} // namespace vexa
