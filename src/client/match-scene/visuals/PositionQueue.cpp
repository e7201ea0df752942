#include "client/match-scene/visuals/PositionQueue.h"

#include "client/toolkit/helpers/F64Extensions.h"
#include "simulation/TickRate.h"

#include <algorithm>

namespace vexa {

void PositionQueue::SetTargetPosition(Vec2 position) {
    if (_count == 0) _startingPosition = _position;
    if (_count == MaximumQueueLength) DropOldest();
    _targets[_count++] = position;
}

void PositionQueue::ForcePosition(Vec2 position) {
    _position = position;
    _count = 0;
    _positionLerp = 0;
}

void PositionQueue::Advance(float seconds) {
    if (_count == 0) return;

    _positionLerp += seconds / ToFloat(DeltaTime);
    if (_positionLerp >= 1) {
        _positionLerp -= 1;
        _startingPosition = _targets.front();
        DropOldest();
    }

    if (_count == 0) {
        // It has overtaken the ticks. Were the surplus kept, it would stall and lurch like this in every other tick.
        ForcePosition(_startingPosition);
    } else {
        _position = _startingPosition + (_targets.front() - _startingPosition) * std::min(_positionLerp, 1.f);
    }
}

void PositionQueue::DropOldest() {
    std::shift_left(_targets.begin(), _targets.end(), 1);
    --_count;
}

} // namespace vexa
