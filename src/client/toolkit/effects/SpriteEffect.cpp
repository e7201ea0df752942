/*
 * Builds the sprite's animations from a few parts: Scaling and Whitening make the tweens, and
 * PlayPlacement, PlayCharge and PlayRelease combine them. StartFrom completes what was running
 * before it sets the opening pose, so old animations cannot overwrite it. Footing decides whether
 * scaling is about the node's position or keeps the base on the ground, which relies on an earlier
 * SetGroundRotation.
 */
#include "client/toolkit/effects/SpriteEffect.h"

#include "client/toolkit/effects/HitAnimations.h"

namespace vexa {
namespace {

const Vec2 Rest(1);
const Vec2 Squashed(1.2f, 0.8f);
const Vec2 Stretched(0.8f, 1.2f);
const Vec2 BigMageCharged(1.3f);
const Vec2 TwinCannonCharged(0.8f, 1);

constexpr float MarkerDegreesPerSecond = 90;
constexpr float FlickerFrequency = 15;

} // namespace

void SpriteEffect::SetGroundRotation(float degrees) {
    SetRotation(degrees);
    // Up is a quarter turn on from the rotation. Until this is called the direction is zero, and
    // SetGroundScale puts the sprite at its parent's origin.
    _groundDirection = DirectionOf(degrees + 90);
}

void SpriteEffect::SetGroundScale(Vec2 scale) {
    // A sprite 2 high scaled to 1.2 gains 0.4, so its middle moves up by 0.2 and its base stays
    // put. The position is replaced, not added to.
    GetNode().SetScale(scale).SetPosition(_groundDirection * (Size().y * (scale.y - 1) / 2));
}

void SpriteEffect::SetMixAlpha(float alpha) {
    // Reads the whole colour back so that the tint survives a change of alpha.
    Vec4 mix = _renderer.GetValue("_MixColor");
    mix.w = alpha;
    _renderer.SetValue("_MixColor", mix);
}

void SpriteEffect::PlayPunctuationAnimation(bool killOnFinish) {
    Animation pop = Together(ScaleTo(GetNode(), 1.1f, 0.2f, Ease::OutExpo),
                             ShakeRotation(GetNode(), {.Strength = {1, 0}, .Duration = 0.4f, .Frequency = 10}));
    if (killOnFinish) pop.Chain([this] { ForceStop(); });
    StartSequence(std::move(pop));
}

void SpriteEffect::PlayNewStatusAnimation() {
    StartSequence(PunchScale(GetNode(), {.Strength = Vec2(0.125f), .Duration = 0.5f, .Frequency = 4}));
}

void SpriteEffect::PlayRemoveStatusAnimation() {
    StartSequence(ScaleTo(GetNode(), 0, 0.75f, Ease::InCubic));
}

void SpriteEffect::PlayRotateThenFadeOut(float seconds) {
    // For 3 seconds the whole lasts 4: it turns 360 degrees at an even pace and fades during the
    // last second.
    const float duration = seconds + 1;
    const float lastRotation = GetNode().Rotation() + MarkerDegreesPerSecond * duration;
    StartSequence(Together(RotateTo(GetNode(), lastRotation, duration, Ease::Linear),
                           At(seconds, Animate(1, 0, 1, {}, [this](float alpha) { SetMixAlpha(alpha); })))
                      .Then([this] { ForceStop(); }));
}

void SpriteEffect::PlayGroundPlacementAnimation() {
    PlayPlacement(Footing::Ground, Stretched, Squashed, true);
}

void SpriteEffect::PlayAirPlacementAnimation(bool playIdleAfter) {
    PlayPlacement(Footing::Air, Vec2(1.2f), Vec2(0.8f), playIdleAfter);
}

void SpriteEffect::PlayActivatedAnimation(float duration) {
    StartSequence(Together(Whitening(0, 1, duration, Ease::OutSine), Scaling(Rest, Vec2(1.1f), duration, Ease::OutSine))
                      .Then([this] { SetScale(Rest); }));
}

void SpriteEffect::PlayWhiteShakeAnimation(Vec2 normal, float strength, float duration,
                                           std::optional<Vec2> restPosition) {
    // Done before the position is read, or a shake cut short would leave its sideways offset as
    // the new rest.
    CompleteAllTweens();
    const Vec2 rest = restPosition.value_or(GetNode().Position());
    AddSequence(Together(SidewaysShake(GetNode(), rest, normal, strength, duration),
                         WhiteFlicker(*this, FlickerFrequency, duration)));
}

void SpriteEffect::PlayBigMageChargeAnimation(float duration) {
    PlayCharge(BigMageCharged, Ease::OutSine, 0.5f, duration);
}

void SpriteEffect::PlayBigMageReleaseAnimation() {
    PlayRelease(BigMageCharged, 0.25f, Easing::Overshoot(3));
}

void SpriteEffect::PlayTwinCannonChargeAnimation(float duration) {
    PlayCharge(TwinCannonCharged, Ease::OutExpo, 1, duration);
}

void SpriteEffect::PlayTwinCannonReleaseAnimation() {
    PlayRelease(TwinCannonCharged, 0.25f, Easing::Overshoot(12));
}

void SpriteEffect::PlayNexusGameStartAnimation() {
    Animation appear = Together(Scaling(Vec2(0), Rest, 0.25f, Ease::OutBack), Whitening(1, 0, 0.5f, Ease::InExpo));
    // The pose of scale 0 and full white is taken at once, but the renderer is switched on only
    // after the 0.2 seconds of waiting.
    StartFrom(Vec2(0), 1, Sequence(Wait(0.2f), [this] { SetState(true); }, std::move(appear)));
}

void SpriteEffect::PlayNexusChargeAnimation(float duration) {
    PlayCharge(Vec2(1.2f), Ease::OutQuad, 1, duration);
}

void SpriteEffect::PlayNexusChargeReleaseAnimation() {
    // Begins at 0.7, not at the 1.2 that the charge reached, so the sprite snaps small and then
    // grows back.
    PlayRelease(Vec2(0.7f), 0.5f, Ease::OutQuad);
}

void SpriteEffect::SetScaleOn(Footing footing, Vec2 scale) {
    footing == Footing::Ground ? SetGroundScale(scale) : SetScale(scale);
}

Animation SpriteEffect::Scaling(Vec2 from, Vec2 to, float duration, Easing easing, Footing footing) {
    return Animate(from, to, duration, easing, [this, footing](Vec2 scale) { SetScaleOn(footing, scale); });
}

Animation SpriteEffect::Whitening(float from, float to, float duration, Easing easing) {
    return Animate(from, to, duration, easing, [this](float fill) { SetWhiteFill(fill); });
}

void SpriteEffect::StartFrom(Vec2 scale, float whiteFill, Animation animation, Footing footing) {
    StartSequence(std::move(animation));
    // Completing what ran before may have ended the effect.
    if (!CurrentUse()) return;

    // Set last, because the completed animations have just written their own final scale and
    // white. The pose also holds through any wait at the start of the new animation.
    SetScaleOn(footing, scale);
    SetWhiteFill(whiteFill);
}

void SpriteEffect::PlayPlacement(Footing footing, Vec2 first, Vec2 second, bool playIdleAfter) {
    // The two scalings last 0.25 and 0.125 seconds, together as long as the white takes to fade.
    Animation placement = Together(Sequence(Scaling(first, second, 0.25f, Ease::InExpo, footing),
                                            Scaling(second, Rest, 0.125f, Ease::InQuart, footing)),
                                   Whitening(1, 0, 0.375f, Ease::InExpo));
    if (playIdleAfter) placement.Chain([this, footing] { PlayIdle(footing); });
    StartFrom(first, 1, std::move(placement), footing);
}

void SpriteEffect::PlayIdle(Footing footing) {
    const Vec2 settling(1.1f, 0.9f);
    // Added, not started: this runs as the placement ends, and that may still be in the list that
    // StartSequence would complete. One round lasts 2.625 seconds, 2 of them at rest.
    AddSequence(Sequence(Wait(2), Scaling(Rest, Squashed, 0.25f, {}, footing),
                         Scaling(Squashed, Stretched, 0.125f, {}, footing),
                         Scaling(Stretched, settling, 0.125f, {}, footing),
                         Scaling(settling, Rest, 0.125f, {}, footing))
                    .Looped());
}

void SpriteEffect::PlayCharge(Vec2 scale, Easing scaleEasing, float whiteFill, float duration) {
    // Nothing here leads back to rest: the sprite keeps the charged scale and white until another
    // animation or setter changes them.
    StartFrom(Rest, 0,
              Together(Scaling(Rest, scale, duration, scaleEasing), Whitening(0, whiteFill, duration, Ease::OutQuad)));
}

void SpriteEffect::PlayRelease(Vec2 scale, float duration, Easing easing) {
    // The white drops to 0 at once, and only the scale eases back. Callers pass the scale that
    // their charge ended on when the two should join without a jump.
    StartFrom(scale, 0, Scaling(scale, Rest, duration, easing));
}

} // namespace vexa
