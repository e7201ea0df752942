/*
 * Drives a unit that alternates between standing on the ground and flying. Act counts down the
 * standing time and then jumps; touching the ground clears HitState. In flight, a starting
 * collision records the hit in HitState, which the free-flight checks consult, and the last
 * collision to finish picks the rebound. Launches, rebounds off other entities and speed changes
 * go through SetTrajectory with a base speed or push magnitude, while a bounce off the top keeps
 * its arrival speed.
 */
#include "simulation/entities/Jumper.h"

#include "simulation/status/GlobalStatusCollection.h"

namespace vexa {

Jumper::Jumper(EntitySeat seat, vexa::EntityTypeUnion kind, F64 bodySize, F64 attackSize, const JumperStats& stats)
    : Collider(seat, kind, bodySize, attackSize, stats.CollisionLayer), _stats(stats) {
    // HitState is cleared first, so an OnLanded override already sees the fresh state.
    const auto land = [this] {
        HitState.Reset();
        OnLanded();
    };
    Transform.TouchedGround.Subscribe(land).Detach();
    Transform.TouchedTop.Subscribe([this](F64Vec2 velocity) { OnTouchedTop(velocity); }).Detach();

    const auto updateSpeed = [this](const StatusEffect& effect) { UpdateSpeedIfNeeded(effect); };
    Status.StatusAdded.Subscribe(updateSpeed).Detach();
    Status.StatusRemoved.Subscribe(updateSpeed).Detach();
    // This event belongs to the panel, not to the jumper, and the handler captures this, so the
    // subscription is held in a member instead of being detached.
    _globalStatusAdded = Panel().GlobalStatusCollection().GlobalStatusAdded.Subscribe(updateSpeed);
}

void Jumper::ActivateEntity() {
    HitState.Reset();
    EnterField(AtLevel(_stats.Health, _stats.Health_Mod));
    StandingCountdown.ResetBySeconds(StandingDuration());
    Jump(InitialDirectionSigned(), BaseSpeed(), JumpSource::Air);
}

void Jumper::Act() {
    if (Transform.IsOnGround() && StandingCountdown.Advance()) {
        PostStandingAction();
        // Read after the action, so whatever an override of PostStandingAction changes already
        // counts for the next duration.
        StandingCountdown.ResetBySeconds(StandingDuration());
    }
    UpdateCollider();
}

void Jumper::PostStandingAction() {
    Jump(ForwardDirection(), BaseSpeed(), JumpSource::Ground);
}

void Jumper::Jump(F64Vec2 direction, F64 baseSpeed, JumpSource source) {
    JumpBehaviour.TriggerJumpedEvent(direction, source);
    SetTrajectory(direction, baseSpeed);
}

void Jumper::OnTouchedTop(F64Vec2 velocity) {
    // Flips the vertical part: (3, -4) leaves as (3, 4).
    F64Vec2 direction(velocity.X, -velocity.Y);
    // The opponent's end only reflects it; from its own it pushes off, back into the game.
    if (Transform.PositionSide() == Side()) {
        direction = Transform.SteerToSideWall(direction);
        JumpBehaviour.TriggerJumpedEvent(direction, JumpSource::Top);
    }
    // Goes straight to Transform, because the arrival speed already contains the speed modifiers.
    Transform.SetTrajectory(direction, velocity.Magnitude());
}

// Keeps the direction and works the speed out again from the base, so repeated changes don't pile
// up. A standing jumper is skipped, as its next jump starts from BaseSpeed anyway.
void Jumper::UpdateSpeedIfNeeded(const StatusEffect& effect) {
    if (IsSpeedModifier(effect) && Transform.IsMoving() && !Transform.IsOnGround()) {
        SetTrajectory(Transform.CurrentVelocity(), BaseSpeed());
    }
}

InteractInfo Jumper::CollisionInteractInfo(const GameEntity& target) {
    InteractInfo info = KnockBackInfo(VectorTo(target), RamDamage());
    info.ReciprocationTarget = &TargetBody;
    return info;
}

InteractInfo Jumper::GreetingResponse(const InteractInfo& otherInfo) {
    if (otherInfo.IsDamaging() && CanStrikeBackAt(otherInfo)) return CollisionInteractInfo(*otherInfo.Entity);
    return Collider::GreetingResponse(otherInfo);
}

void Jumper::OnCollisionStarted(const CollisionStartedArgs& args) {
    if (args.ThisInfo.Impression.TookDamage) HitState.SetGotStruck();
    if (args.OtherInfo.Impression.TookDamage) HitState.SetStruckTarget();
    // A damaging ram counts as a strike even when the other party took no damage.
    if (args.ThisInfo.IsDamaging() && args.ThisInfo.HasCollision()) HitState.SetStruckTarget();
    LeaveFieldIfDead();
}

void Jumper::OnCollisionFinished(const CollisionFinishedArgs& args) {
    // With several collisions running at once, just the last one to finish may rebound or reset.
    if (!CollisionManager.OneCollisionLeft()) return;
    if (!args.ThisInfo.Impression.MarkedAsDeactivating) Rebound(args);
    // A one-sided kill clears HitState in mid-air, so the jumper can ram again before it lands.
    if (args.ThisInfo.IsOneSided(args.OtherInfo) || Transform.IsOnGround()) HitState.Reset();
}

void Jumper::Rebound(const CollisionFinishedArgs& args) {
    if (std::optional<F64Vec2> push = args.OtherInfo.PushDirection()) {
        // At X = 5 a push of (3, 1) would drive it into the wall it stands on, so it becomes (-3,
        // 1).
        const bool isIntoOwnWall = Transform.IsOnGround() && (Position().X > 0) == (push->X > 0);
        if (isIntoOwnWall) push->X = -push->X;
        SetTrajectory(*push, args.OtherInfo.CollisionEffect->Magnitude);
    } else if (!Transform.IsOnGround()) {
        SetTrajectory(args.ThisInfo.Snapshot.PreviousMovingDirection.value_or(args.OtherPosition - Position()),
                      BaseSpeed());
    }
}

} // namespace vexa
