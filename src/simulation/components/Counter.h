#pragma once

#include "core/Event.h"
#include "simulation/fixed/F64.h"

namespace vexa {

enum class CountDirection { Up, Down };
enum class CounterState { NotCompleted, AlreadyCompleted, NewlyCompleted };

/// Counts ticks or hits between 0 and a limit, and stays completed until it is reset.
class Counter {
public:
    Event<> Updated;
    Event<> Completed;

    int UpperLimit() const { return _upperLimit; }
    int CurrentCount() const { return _currentCount; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsDownCounter() const { return _direction == CountDirection::Down; }

    void Reset(int count, CountDirection direction = CountDirection::Up);
    /// Rounds up to whole ticks.
    void ResetBySeconds(F64 seconds, CountDirection direction = CountDirection::Up);
    /// Starts over with the same limit and direction.
    void Reset();

    CounterState UpdateAndCheck(int delta);
    /// Counts one; true once completed, whether just now or earlier.
    bool Advance() { return UpdateAndCheck(1) != CounterState::NotCompleted; }

private:
    CountDirection _direction = CountDirection::Up;
    int _upperLimit = 0;
    int _currentCount = 0;
    bool _isCompleted = false;
};

} // namespace vexa
