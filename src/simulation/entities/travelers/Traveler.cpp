/*
 * Adds targeting to Jumper: the aggro manager is updated in each Act, and when standing ends its
 * target decides the direction and speed of the jump.
 */
#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

Traveler::Traveler(EntitySeat seat, TE kind, const JumperStats& stats, Detection detection)
    : Jumper(seat, kind, DefaultTravelerSize, DefaultTravelerAttackSize, stats),
      AggroManager(
          *this, DetectionRadius, FocusRadius, [this](const GameEntity& other) { return IsEnemyOrCrystal(other); },
          detection == Detection::Hunter ? EntityLayer::Solids : EntityLayer::Crystals | EntityLayer::Nexuses) {}

void Traveler::Act() {
    // Before Jumper::Act, so that it works with this tick's target.
    AggroManager.Update();
    Jumper::Act();
}

void Traveler::PostStandingAction() {
    if (!AggroManager.IsTargeting()) {
        Jumper::PostStandingAction();
        return;
    }

    F64Vec2 direction = VectorTo(*AggroManager.TargetEntity());
    // Almost on top of the target the vector has no usable direction, so X is set to point inward.
    if (direction.Magnitude() <= F64::_1Over100) direction.X = F64(Transform.InwardSign());
    // A target nearer the wall than we are would have us jump into it.
    if ((Position().X > 0) == (direction.X > 0)) direction.X = -(F64::_1Over10 * F64::Sign(direction.X));
    // A base speed of 8 gives a jump at 10.
    Jump(direction, BaseSpeed() * TargetJumpSpeedFactor, JumpSource::Ground);
}

void Traveler::DeactivateEntity() {
    AggroManager.ForgetTarget();
    Jumper::DeactivateEntity();
}

void Traveler::PlaceTrap(HE kind) const {
    // At X 8 the trap goes to 8.25, on the wall side.
    Create(kind, Position() + F64Vec2(TrapOffset * F64::Sign(Position().X), 0));
}

} // namespace vexa
