/*
 * Joins health, body and collisions into one life cycle for entities that can be hit. A greeting
 * applies the other party's effects to Status, then its close offers both infos to
 * CollisionManager. While a collision lasts, UpdateEntity skips Act.
 */
#include "simulation/entities/CollidableEntity.h"

namespace vexa {

CollidableEntity::CollidableEntity(EntitySeat seat, vexa::EntityTypeUnion kind, F64 bodySize)
    : GameEntity(seat, kind), TargetBody(*this, Shape::Circle(bodySize)), CollisionManager(Transform) {
    Transform.SetSize(bodySize);
    CollisionManager.CollisionStarted.Subscribe([this](const CollisionArgs& args) { OnCollisionStarted(args); })
        .Detach();
    CollisionManager.CollisionFinished.Subscribe([this](const CollisionArgs& args) { OnCollisionFinished(args); })
        .Detach();
}

InteractInfo CollidableEntity::GreetingResponse(const InteractInfo& otherInfo) {
    return otherInfo.IsDamaging() ? InteractInfo::CollisionOnlyInfo(*this) : InteractInfo(*this);
}

void CollidableEntity::ProcessGreeting(InteractInfo& thisInfo, InteractInfo& otherInfo) {
    for (StatusEffect& effect : otherInfo.StatusEffects()) {
        // Tested on the offer as it came, because the next line overwrites it.
        if (IsImmediateDamage(effect)) thisInfo.Impression.TookDamage = true;
        // The result is written back into the other party's info, so both closing steps see what
        // became of the effect.
        effect = Status.ApplyEffect(effect);
    }
    // Checked after the whole list, so the mark reflects the combined effects.
    if (HitPointsIs0OrLess()) thisInfo.Impression.MarkedAsDeactivating = true;
}

void CollidableEntity::CloseGreeting(const InteractInfo& thisInfo, const InteractInfo& otherInfo) {
    CollisionManager.TryAddCollision(thisInfo, otherInfo);
}

void CollidableEntity::UpdateEntity() {
    // Asked before Tick, so whatever Tick changes affects Act from the next update on.
    if (!CollisionManager.IsColliding()) Act();
    CollisionManager.Tick();
}

void CollidableEntity::DeactivateEntity() {
    TargetBody.RemoveFromSimulation();
    CollisionManager.Reset();
}

void CollidableEntity::EnterField(int health) {
    Status.InitializeHealth(health);
    TargetBody.AddToSimulation();
}

void CollidableEntity::LeaveFieldIfDead() {
    if (HitPointsIs0OrLess()) TargetBody.RemoveFromSimulation();
}

} // namespace vexa
