/*
 * Steps a count up to its limit or down to zero and reports completion once, by event and by
 * return value.
 */
#include "simulation/components/Counter.h"

#include "simulation/TickRate.h"

namespace vexa {

void Counter::Reset(int count, CountDirection direction) {
    _direction = direction;
    _upperLimit = count;
    Reset();
}

void Counter::ResetBySeconds(F64 seconds, CountDirection direction) {
    // Half a second is 12.5 ticks and becomes 13.
    Reset(F64::CeilToInt(seconds * GameTicksPerSecond), direction);
}

void Counter::Reset() {
    _isCompleted = false;
    _currentCount = IsDownCounter() ? _upperLimit : 0;
    Updated.Raise();
}

CounterState Counter::UpdateAndCheck(int delta) {
    if (_isCompleted) return CounterState::AlreadyCompleted;

    _currentCount += IsDownCounter() ? -delta : delta;
    Updated.Raise();
    if (IsDownCounter() ? _currentCount > 0 : _currentCount < _upperLimit) return CounterState::NotCompleted;

    // Set before the event, so that a handler can reset the counter for another round.
    _isCompleted = true;
    Completed.Raise();
    return CounterState::NewlyCompleted;
}

} // namespace vexa
