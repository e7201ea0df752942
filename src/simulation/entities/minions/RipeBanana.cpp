/*
 * Seeks out a nexus and bursts on it. Landing picks the target, the end of the standing time
 * starts the leap, and contact with a nexus hurts the banana itself. The burst waits until a
 * collision finishes with no health left.
 */
#include "simulation/entities/minions/RipeBanana.h"

namespace vexa {

RipeBanana::RipeBanana(EntitySeat seat)
    : Minion(seat, ME::RipeBanana,
             {.Speed = RipeBanana_JumpSpeed,
              .StandingDuration = RipeBanana_StandingDuration,
              .CollisionLayer = EntityLayer::Nexuses}) {}

void RipeBanana::ActivateEntity() {
    Minion::ActivateEntity();
    _exploded = false;
}

void RipeBanana::DeactivateEntity() {
    Minion::DeactivateEntity();
    // The nexus may outlive the banana; a target kept here would make OnLanded skip its search in
    // the next life.
    _nexusTracker.ForceForget();
}

void RipeBanana::OnLanded() {
    if (_nexusTracker.IsTracking()) return;
    const ContactBody* nexus =
        Panel().TargetBodies().FindClosest(Position(), OppositeSide(Side()), EntityLayer::Nexuses);
    if (nexus) _nexusTracker.TrackEntity(nexus->Entity());
}

void RipeBanana::PostStandingAction() {
    if (!_nexusTracker.IsTracking()) {
        // With no nexus tracked it falls back on the ordinary jump.
        Minion::PostStandingAction();
        return;
    }
    const F64Vec2 direction = VectorTo(*_nexusTracker.Entity());
    // The speed modifiers count twice in this leap.
    SetTrajectory(direction, CalculateSpeed(2 * RipeBanana_JumpSpeed));
    JumpBehaviour.TriggerJumpedEvent(direction, JumpSource::Ground);
}

void RipeBanana::OnCollisionStarted(const CollisionStartedArgs& args) {
    // The damage goes to the banana, not the nexus; as a minion dies of any damage, this leads to
    // the burst.
    if (args.OtherInfo.Snapshot.EntityTypeUnion.IsNexus()) Status.ApplyEffect(ImmediateEffect::Piercing(F64(1)));
    Minion::OnCollisionStarted(args);
}

void RipeBanana::OnCollisionFinished(const CollisionFinishedArgs& args) {
    if (!HitPointsIs0OrLess()) {
        Minion::OnCollisionFinished(args);
        return;
    }
    if (!_exploded) Explode();
    Exploded.Raise();
}

void RipeBanana::Explode() {
    // Set before the interactions, since the collisions they cause also finish after death and
    // must not start another burst.
    _exploded = true;
    for (GameEntity& target : _explosionBody.CastAll()) {
        const F64 damage = target.EntityTypeUnion.IsNexus()
                               ? AtLevel(RipeBanana_NexusExplosionDamage, RipeBanana_NexusExplosionDamage_Mod)
                               : AtLevel(RipeBanana_EntityExplosionDamage, RipeBanana_EntityExplosionDamage_Mod);
        FacilitateInteraction(target, KnockBackInfo(VectorTo(target), CalculatePower(damage)));
    }
}

} // namespace vexa
