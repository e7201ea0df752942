/*
 * Declares the shared base of travelers and minions, which differ in look, loudness and effect
 * size. Subclasses extend activation and clean-up and must call the base versions, which create
 * and release the figure.
 */
#pragma once

#include "client/match-scene/visuals/EntityVisual.h"
#include "client/match-scene/visuals/jumpers/JumperLook.h"
#include "client/match-scene/visuals/jumpers/JumpingColliderSkeletonAnimationManager.h"
#include "client/toolkit/effects/AnimationSequenceManager.h"
#include "client/toolkit/effects/TrailEffect.h"
#include "simulation/entities/Jumper.h"

namespace vexa {

/// A traveler or a minion: a figure that spins from wall to wall, winds up, strikes and reels.
class JumperVisual : public EntityVisual {
protected:
    /// Those who come in crowds are quieter, and raise less dust.
    struct Presence {
        // Scales the jump and hit sounds; the landing sound ignores it.
        float Volume;
        // Used as it stands, without Volume: a minion dies at 0.2.
        float DeathVolume;
        // Node scale for the landing, collision and death effects, set in SpawnToScale.
        float EffectScale;
    };

    JumperVisual(const Jumper& jumper, VisualSeat seat, const JumperLook& look, Presence presence);

    void ActivateEntityVisual() override;
    void OnDeactivated() final;
    void VisualUpdate(float seconds) override;
    void CleanUpVisuals() override;

    EntityStatusBarVisual& StatusBar() const { return _bar; }

    /// Null between lives.
    SpineEffect* Figure() const { return _figure.Get(); }

private:
    void OnJumped(const JumpedArgs& args) const;
    void OnTrajectoryChanged(Vec2 velocity);
    void OnTouchedGround();
    void OnCollisionStarted(const CollisionStartedArgs& args);
    void OnCollisionFinished(const CollisionFinishedArgs& args);

    void Strike(const CollisionStartedArgs& args);
    void Reel(const CollisionStartedArgs& args);
    void SpawnToScale(VisualItemType type, Vec2 position, float rotation = 0) const;
    void StartJumpTrail();
    void StopJumpTrail();

    const Jumper& _jumper;
    const JumperLook _look;
    const Presence _presence;
    // Bound before any constructor body runs, so JumperVisual and then subclasses such as
    // PaintSpitterVisual can add counters to it.
    EntityStatusBarVisual& _bar = AddStatusBar(true);

    EffectRef<SpineEffect> _figure;
    EffectRef<TrailEffect> _jumpTrail;
    JumpingColliderSkeletonAnimationManager _animator;
    AnimationSequenceManager _shaker;
};

} // namespace vexa
