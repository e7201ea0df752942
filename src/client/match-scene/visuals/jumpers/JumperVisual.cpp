/*
 * Turns a jumper's simulation events into poses, rotations, trails, sounds and effects on one
 * skeleton figure. The constructor subscribes once, while the figure exists only from
 * ActivateEntityVisual to CleanUpVisuals, so handlers that touch it check for null first. A
 * trajectory change sets the flying pose, the animator prepares the contact ahead of time, and the
 * collision handlers then show the strike, the reeling and the return to rest.
 */
#include "client/match-scene/visuals/jumpers/JumperVisual.h"

#include "core/Errors.h"

namespace vexa {
namespace {

constexpr float RingRadiusPerScale = 0.58f;

constexpr Vec2 TrailOffset{0, 0.4f};
constexpr float TrailFadeDuration = 1;

/// From the centre of every jumper, whatever its size, towards the wall that it lands on.
constexpr float LandingOffset = 0.75f;

constexpr float ShakeStrength = 0.375f;
constexpr float FlashDuration = 0.2f;

} // namespace

JumperVisual::JumperVisual(const Jumper& jumper, VisualSeat seat, const JumperLook& look, Presence presence)
    : EntityVisual(jumper, seat),
      _jumper(jumper),
      _look(look),
      _presence(presence),
      _animator(jumper, look.SpineWindUpType()) {
    Listen(jumper.HitState.HitStateChanged, [this](const HitState& state) {
        if (_figure) _figure->GrayOut(state.InHitState());
    });
    Listen(jumper.CollisionManager.CollisionStarted, [this](const CollisionArgs& args) { OnCollisionStarted(args); });
    Listen(jumper.CollisionManager.CollisionFinished, [this](const CollisionArgs& args) { OnCollisionFinished(args); });
    Listen(jumper.JumpBehaviour.Jumped, [this](const JumpedArgs& args) { OnJumped(args); });
    Listen(jumper.Transform.TrajectoryChanged, [this](F64Vec2 velocity) { OnTrajectoryChanged(ToVector2(velocity)); });
    Listen(jumper.Transform.TouchedGround, [this] { OnTouchedGround(); });
    Listen(jumper.Transform.TouchedTop, [this] { StopJumpTrail(); });

    _bar.AddCounterListener(jumper.StandingCountdown);
    Context().Predictors.AddPredictorVisual(_animator);
}

void JumperVisual::ActivateEntityVisual() {
    auto& figure = SpawnOnVisual<SpineEffect>(VisualItemType::SpineEffect);
    _figure = figure;
    figure.Activate();
    figure.SetScale(_look.Scale);
    figure.SetSkin(_look.SkeletonDataName, _look.SkinName);
    ShowSideRing(RingRadiusPerScale * _look.Scale);

    _animator.Reset(&figure);
    // Called by hand so that pose, rotation and trail fit the current velocity without waiting for
    // the next event. The figure must be set by now, or the call would return early.
    OnTrajectoryChanged(ToVector2(_jumper.Transform.CurrentVelocity()));
}

void JumperVisual::OnDeactivated() {
    PlaySound(ClipType::EntityDeath, _presence.DeathVolume);
    CleanUpVisuals();
}

void JumperVisual::VisualUpdate(float) {
    _animator.Check();
}

void JumperVisual::CleanUpVisuals() {
    EntityVisual::CleanUpVisuals();
    // The animator keeps a plain pointer to the figure, so it must let go before the figure is
    // stopped. The trail was spawned with the figure's skeleton transform and is released first
    // too.
    _animator.Reset(nullptr);
    StopJumpTrail();
    _figure.ForceStop();
}

void JumperVisual::OnJumped(const JumpedArgs& args) const {
    if (args.Source == JumpSource::None) throw ArgumentOutOfRange("args");
    // Jumps from any other source than the ground stay silent. A minion with Volume 0.5 jumps at
    // 0.5 * 0.5 = 0.25.
    if (args.Source == JumpSource::Ground) PlaySound(ClipType::Jumping, 0.5f * _presence.Volume);
}

void JumperVisual::OnTrajectoryChanged(Vec2 velocity) {
    if (!_figure) return;

    // Mirrored so that its feet meet the wall that it is heading for.
    _figure->FlipScale((velocity.x > 0) ^ (velocity.y > 0) ^ _jumper.Transform.IsTargetingGround());

    // A struck jumper flies backwards, still facing the blow: a velocity of (3, 1) turns it
    // towards (-3, -1).
    const bool isReeling = _jumper.HitState.GotStruck();
    _figure->SetAnimation(isReeling ? AnimaType::Hit : AnimaType::Jump, false, true);
    _figure->SetRotation(isReeling ? -velocity : velocity);

    StartJumpTrail();
    Context().Predictors.SetDirty();
}

void JumperVisual::OnTouchedGround() {
    if (!_figure) return;

    // GroundRotation() + 90 points away from the wall, so subtracting that direction moves from
    // the centre to the feet. With a ground rotation of 0 the dust appears 0.75 below the centre.
    const Vec2 feet = SimulationPosition() - DirectionOf(GroundRotation() + 90) * LandingOffset;
    _figure->SetAnimation(AnimaType::Idle, false, true);
    SpawnToScale(VisualItemType::Landing, feet, GroundRotation());
    PlaySound(ClipType::Landing, 0.5f);
    StopJumpTrail();
}

void JumperVisual::OnCollisionStarted(const CollisionStartedArgs& args) {
    // Ends the turn that is still running, which would otherwise go on overwriting the rotation
    // set below. Strike comes before Reel, so a jumper that both deals and takes damage ends up in
    // the hit pose.
    _animator.ForceCompleteRotation();
    if (args.ThisInfo.IsDamaging()) Strike(args);
    if (args.ThisInfo.Impression.TookDamage) Reel(args);
    Context().Predictors.SetDirty();
    StopJumpTrail();
}

void JumperVisual::Strike(const CollisionStartedArgs& args) {
    const Vec2 direction = ToVector2(args.ThisDirection());
    if (_figure) {
        _figure->SetAnimation(_look.SpineAttackType(), false, false, ToFloat(args.CollisionDuration));
        _figure->SetRotation(direction);
    }
    SpawnToScale(VisualItemType::SoftCollision, (SimulationPosition() + ToVector2(args.OtherPosition)) / 2.f,
                 AngleOf(direction));
}

void JumperVisual::Reel(const CollisionStartedArgs& args) {
    PlaySound(ClipType::Hit, 0.5f * _presence.Volume);
    if (!_figure) return;

    const Vec2 push = ToVector2(args.OtherDirection());
    _figure->SetAnimation(AnimaType::Hit, true, true);
    // Mirrored when both parts of the push have the same sign: (1, 1) flips, (1, -1) does not.
    _figure->FlipScale((push.y > 0) == (push.x > 0));
    _figure->SetRotation(push);
    _shaker.ShakeTransform(_figure->GetNode(), push, ShakeStrength, ToFloat(args.CollisionDuration));
    _shaker.HitWhiteEffectAnimation(_figure->GetNode(), FlashDuration, *_figure);
}

void JumperVisual::OnCollisionFinished(const CollisionFinishedArgs& args) {
    if (args.OtherInfo.Impression.TookDamage) {
        SpawnToScale(VisualItemType::PostCollision, (SimulationPosition() + ToVector2(args.OtherPosition)) / 2.f);
    }

    // A dying jumper gets its burst and no new pose. A survivor that stood on the ground and was
    // not struck goes back to idle, since Strike may have left it in the attack pose.
    if (args.ThisInfo.Impression.MarkedAsDeactivating) {
        SpawnToScale(VisualItemType::TravelerDeath, SimulationPosition(), AngleOf(ToVector2(args.OtherDirection())));
    } else if (_figure && args.ThisInfo.WasOnGround && !_jumper.HitState.GotStruck()) {
        _figure->SetAnimation(AnimaType::Idle, false, true);
        _figure->ResetGroundRotation();
    }
}

void JumperVisual::SpawnToScale(VisualItemType type, Vec2 position, float rotation) const {
    SpawnAt(type, position, rotation).GetNode().SetScale(_presence.EffectScale);
}

// Needs a figure, which OnTrajectoryChanged has checked. Each change of trajectory drops the old
// trail and begins a new one.
void JumperVisual::StartJumpTrail() {
    StopJumpTrail();
    _jumpTrail = Spawn<TrailEffect>(VisualItemType::JumpTrail, TrailOffset, 0, _figure->SkeletonTransform());
    _jumpTrail->SetColor(SideColor());
}

// Also runs when no trail is flying, as in the first StartJumpTrail after activation.
void JumperVisual::StopJumpTrail() {
    LeaveBehind(_jumpTrail.Release(), TrailFadeDuration);
}

} // namespace vexa
