#pragma once

#include "core/Event.h"
#include "simulation/GameSide.h"
#include "simulation/physics/MovementInfo.h"

namespace vexa {

/// An entity's place on the field and its flight, which has neither gravity nor friction and stops at the first wall.
class TransformBody {
public:
    Event<F64Vec2> PositionChanged;
    /// The new velocity.
    Event<F64Vec2> TrajectoryChanged;
    /// The velocity on reaching an end of the field.
    Event<F64Vec2> TouchedTop;
    /// The velocity on reaching a side wall.
    Event<F64Vec2> TouchedGround;

    F64Vec2 Position() const { return _position; }
    F64 BodyRadius() const { return _bodyRadius; }
    bool IsMoving() const { return _isMoving; }
    /// Standing on a side wall.
    bool IsOnGround() const { return _isOnGround; }
    /// The current flight, or the last one.
    const vexa::MovementInfo& MovementInfo() const { return _movement; }
    F64Vec2 CurrentVelocity() const { return _isMoving ? _movement.InitialVelocity : F64Vec2(); }
    F64 SecondsUntilLanding() const { return _movement.Duration - _timePassed; }
    bool IsTargetingGround() const { return _movement.Target == PredictionTarget::Ground; }

    /// The half of the field that the body is in.
    GameSide PositionSide() const { return _position.Y > F64(0) ? GameSide::TOP : GameSide::BOTTOM; }
    /// The sign of x that leads away from the nearer side wall; +1 in the very middle.
    int InwardSign() const { return _position.X > F64(0) ? -1 : 1; }
    /// The direction itself if it ends on a side wall, else the diagonal from this end toward the nearer one.
    F64Vec2 SteerToSideWall(F64Vec2 direction) const;

    void SetSize(F64 radius) { _bodyRadius = radius; }
    void SetTrajectory(F64Vec2 direction, F64 speed) { SetTrajectory(direction.Normalized() * speed); }
    void SetTrajectory(F64Vec2 velocity);
    void StopMovement() { _isMoving = false; }
    /// Puts the body somewhere, on the ground if that is at a side wall.
    void ForcePosition(F64Vec2 position);

    void UpdatePosition() {
        if (_isMoving) Advance();
    }

private:
    void Advance();

    F64Vec2 _position{};
    F64 _bodyRadius{};
    bool _isMoving = false;
    bool _isOnGround = false;
    vexa::MovementInfo _movement{};
    F64 _timePassed = F64(-1);
};

} // namespace vexa
