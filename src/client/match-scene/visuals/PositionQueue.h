#pragma once

#include "platform/engine/scene/Vec.h"

#include <array>

namespace vexa {

/// Glides through the positions that the ticks deliver, one tick's length for each, and so a tick behind them.
class PositionQueue {
public:
    static constexpr size_t MaximumQueueLength = 3;

    Vec2 Position() const { return _position; }

    /// When the queue is full, its oldest point is skipped.
    void SetTargetPosition(Vec2 position);

    /// Is there at once, and forgets where it was heading.
    void ForcePosition(Vec2 position);

    /// Passes at most one point, however long the frame.
    void Advance(float seconds);

private:
    void DropOldest();

    std::array<Vec2, MaximumQueueLength> _targets{};
    size_t _count = 0;
    Vec2 _position{0};
    Vec2 _startingPosition{0};
    float _positionLerp = 0;
};

} // namespace vexa
