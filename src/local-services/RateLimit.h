#pragma once

#include "core/Clock.h"

namespace vexa::services {

/// Allows something only so many times in each stretch of time, a few seconds unless it is told otherwise.
class RateLimit {
public:
    /// As long as a line can stall without timing out, after which all that was held up arrives at once.
    static constexpr std::chrono::seconds Window{5};

    explicit RateLimit(int maxPerWindow, std::chrono::seconds window = Window)
        : _maxPerWindow(maxPerWindow), _window(window) {}

    bool TryCount(Clock::TimePoint now) {
        if (now >= _windowEnd) {
            _windowEnd = now + _window;
            _count = 0;
        }
        return ++_count <= _maxPerWindow;
    }

    /// Takes back the last count of this window, for something that was allowed and then did not happen after all.
    void Uncount() {
        if (_count > 0) --_count;
    }

private:
    int _maxPerWindow;
    std::chrono::seconds _window;
    int _count = 0;
    Clock::TimePoint _windowEnd;
};

} // namespace vexa::services
