/*
 * Plays the sounds, shakes and tweens of a crush on the parts of a CrushMarbleLayout. A crush runs
 * through Strike, Strain and Burst, and Reset brings back the state that the next one starts from,
 * the needle's first angle included. Each of the three tweens has one kind of motion: the pressure
 * on needle and marble, the shake of the scenery, and the blast.
 */
#include "client/home-menu/crush/CrusherEffects.h"

#include "client/home-menu/crush/CrushMarbleLayout.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/canvas/CanvasParticles.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

// The needle turns clockwise, from the green into the red.
constexpr float Needle_Rot_Pressed = 90;
// Below zero so that the angles keep falling, from 232 to 90 to -48, and the needle never turns
// back.
constexpr float Needle_Rot_Straining = -48;

// The marble only widens, from 186 to about 212 units, as if squeezed from above.
constexpr Vec2 BulgingMarble{1.14f, 1};

/// So many particles at once.
void Spray(CanvasParticles& particles, const Sprite& picture, int count, float size, float spread, float lifetime) {
    // The rate makes up for the short time: 12 particles in 0.05 seconds is a rate of 240.
    constexpr float Instant = 0.05f;
    particles.Emit({.Picture = &picture,
                    .Duration = Instant,
                    .Rate = count / Instant,
                    .Lifetime = lifetime,
                    .Size = size,
                    .Spread = spread});
}

} // namespace

// Only remembers the colour; the shards take it in Burst, so this has to be called before that.
void CrusherEffects::SetMarbleType(MarbleType type) {
    switch (type) {
    case MarbleType::Friend: _shardColor = Colors::Green; break;
    case MarbleType::Special: _shardColor = Colors::Purple; break;
    default: _shardColor = Colors::Yellow;
    }
}

void CrusherEffects::Peek() const {
    _kit.AudioPlayer.PlayReusableSound(ClipType::CardChange);
}

void CrusherEffects::Strike() {
    _kit.AudioPlayer.PlaySound(ClipType::Text_Land);
    // The loop is kept because it goes on until Reset stops it.
    _rumble = _kit.AudioPlayer.PlayLoopingSound(ClipType::RumbleLoop);

    Jolt(9);
    Spray(_layout.Sparkles, _kit.InGameSprites.GetSprite("fx_sparkle"), 12, 48, 240, 0.5f);
    _pressure.Replace(_layout.Needle.Play(RotateTo(_layout.Needle, Needle_Rot_Pressed, 1, Ease::InOutSine)));
}

void CrusherEffects::Strain(float seconds) {
    _kit.AudioPlayer.PlaySound(ClipType::Charge_Low);
    // Takes the needle over from Strike. The cracks are complete at half time, while the bulge and
    // the glow build up to the end.
    _pressure.Replace(_layout.Needle.Play(
        Together(RotateTo(_layout.Needle, Needle_Rot_Straining, seconds, Ease::OutBack),
                 ScaleTo(_layout.Marble.GetNode(), BulgingMarble, seconds, Ease::InQuad),
                 FadeTo(_layout.Cracks, 1, seconds / 2), FadeTo(_layout.Glow, 1, seconds, Ease::InQuad))));
}

void CrusherEffects::Burst() {
    // Has to come first: it ends the rumble and the strain, and shrinks the rays to nothing, from
    // where they grow below. Later it would cut off the new blast.
    Reset();
    _kit.AudioPlayer.PlaySound(ClipType::Crystal_Break_Boosted);
    _kit.AudioPlayer.PlaySound(ClipType::Explosion, 0.6f);

    Jolt(18);
    _layout.Shards.SetColor(_shardColor);
    Spray(_layout.Shards, _kit.InGameSprites.GetSprite("fx_shard"), 36, 76, 520, 1.1f);
    Spray(_layout.Sparkles, _kit.InGameSprites.GetSprite("fx_sparkle"), 30, 64, 640, 1.3f);

    Node& shockwave = _layout.Shockwave.GetNode().SetScale(0.1f);
    _layout.Shockwave.SetAlpha(1);
    _layout.Flash.SetAlpha(0.8f);
    // The flash is gone after 0.3 seconds and the shockwave after 0.5; the rays start at 0.4 and
    // are out at 1.
    _blast = shockwave.Play(Together(FadeTo(_layout.Flash, 0, 0.3f), ScaleTo(shockwave, 1, 0.5f, Ease::OutCubic),
                                     FadeTo(_layout.Shockwave, 0, 0.5f, Ease::InQuad),
                                     At(0.4f, ScaleTo(_layout.Rays, 1, 0.6f, Ease::OutBack))));
}

void CrusherEffects::Reset() {
    _rumble.ForceStopSound();
    _pressure.Stop();
    _jolt.Complete();
    // Completing leaves the flash and the shockwave faded out, which nothing below does. It also
    // leaves the rays at full size, so their scale must be set after it.
    _blast.Complete();

    _layout.Needle.SetRotation(CrushMarbleLayout::Needle_Rot_Base);
    _layout.Marble.GetNode().SetScale(1);
    _layout.Cracks.SetAlpha(0);
    _layout.Glow.SetAlpha(0);
    _layout.Rays.SetScale(0);
}

void CrusherEffects::Jolt(float strength) {
    // Ends a running shake first, so that the new one starts from the scenery's resting place and
    // the scenery doesn't drift.
    _jolt.Complete();
    _jolt = _layout.Scenery.Play(
        ShakePosition(_layout.Scenery, {.Strength = {strength / 2, strength}, .Duration = 0.4f, .Frequency = 30}));
}

} // namespace vexa
