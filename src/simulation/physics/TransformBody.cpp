/*
 * Moves a body along a straight flight that SetTrajectory computes once up front and Advance then
 * samples by elapsed time until the wall is reached, with state updated before the touch events so
 * that a handler may launch the next flight at once.
 */
#include "simulation/physics/TransformBody.h"

#include "core/GameLog.h"
#include "simulation/TickRate.h"
#include "simulation/physics/PhysicsCalculations.h"

namespace vexa {

F64Vec2 TransformBody::SteerToSideWall(F64Vec2 direction) const {
    const auto flight = PhysicsCalculations::GroundIntersectionPrediction(_position, direction, _bodyRadius);
    if (flight.Target == PredictionTarget::Ground) return direction;
    // From (3, -8) this gives (1, 1): toward the nearer side wall and away from the nearer end.
    return {F64::Sign(_position.X), -F64::Sign(_position.Y)};
}

void TransformBody::SetTrajectory(F64Vec2 velocity) {
    if (velocity == F64Vec2()) {
        GameLog::Info("direction for SetTrajectory() was Zero and there is no gravity. Stopping movement");
        StopMovement();
        return;
    }
    _movement = PhysicsCalculations::GroundIntersectionPrediction(_position, velocity, _bodyRadius);
    _isOnGround = false;
    _isMoving = true;
    _timePassed = F64(0);
    TrajectoryChanged.Raise(velocity);
}

void TransformBody::ForcePosition(F64Vec2 position) {
    _position = position;
    // With radius 0.5, an x of 4.5 or -4.5 already counts as on the ground.
    _isOnGround = F64::Abs(position.X) + _bodyRadius >= PhysicsCalculations::FieldHalfWidth;
    PositionChanged.Raise(position);
}

void TransformBody::Advance() {
    _timePassed += DeltaTime;
    _position = _movement.CalculatePosition(_timePassed);
    PositionChanged.Raise(_position);
    if (!_movement.HasArrived(_timePassed)) return;

    // A copy, because the first handler may start the next flight before the others have heard of this one.
    const F64Vec2 velocity = _movement.InitialVelocity;
    // Cleared before the events, or a flight begun by a handler would be stopped again.
    _isMoving = false;
    if (IsTargetingGround()) {
        _isOnGround = true;
        TouchedGround.Raise(velocity);
    } else {
        TouchedTop.Raise(velocity);
    }
}

} // namespace vexa
