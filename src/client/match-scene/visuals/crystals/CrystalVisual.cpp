/*
 * Shows a crystal through its life. Activation hangs the icon on the gem and starts the idle
 * effect, and each frame turns the gem and, while the crystal is boosted, makes it gleam and send
 * out rings. The simulation's events add the rest: a shake, a ripple at the walls, and a burst or
 * a failure when it is crushed. Rings and the crush area are placed at the simulation's position
 * rather than hung on the visual.
 */
#include "client/match-scene/visuals/crystals/CrystalVisual.h"

#include "client/toolkit/effects/LineEffect.h"
#include "client/toolkit/effects/SortingLayerIds.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/tween/Tweens.h"

#include <cmath>

namespace vexa {
namespace {

/// Degrees per second.
constexpr float BaseRotationSpeed = 30;

constexpr float SideRingRadius = 0.78f;

constexpr float PulseInterval = 0.5f;
// In radians per second, so one gleam takes 2π / 10, or about 0.63 seconds.
constexpr double GleamSpeed = 10;

constexpr int RingSides = 8;
constexpr float RingStartingScale = 2;
constexpr int CrushRingCount = 4;

constexpr float CrushAreaAlpha = 0.75f;
constexpr float CrushAreaDuration = 0.5f;

} // namespace

CrystalVisual::CrystalVisual(const Crystal& crystal, VisualSeat seat)
    : SpriteVisual(crystal, seat), _crystal(crystal), _look(CrystalLook::Of(crystal.EntityTypeUnion.GetCrystalEnum())) {
    AddStatusBar(false);
    Listen(crystal.BoostedState.Boosted, [this] { OnBoosted(); });
    Listen(crystal.CollisionManager.CollisionStarted,
           [this](const CollisionStartedArgs& args) { ShakeSprite(ToVector2(args.ThisDirection())); });
    Listen(crystal.Crushed, [this](bool validCrush) { OnCrushed(validCrush); });
    Listen(crystal.Transform.TouchedGround, [this] { OnTouchedWall(); });
    Listen(crystal.Transform.TouchedTop, [this] { OnTouchedWall(); });
}

void CrystalVisual::ActivateEntityVisual() {
    PlayLoopingSound(ClipType::Crystal_Idle, 0.07f);
    ShowSideRing(SideRingRadius);

    SpriteEffect& gem = ShowSprite(_look.BaseSprite);
    // A random start keeps crystals that appear together from turning in step.
    gem.SetRotation(static_cast<float>(Transform.GetEngine().GetDice().Roll(0, 359)));

    auto& icon = Spawn<SpriteEffect>(VisualItemType::SpriteEffect, Vec2(0), 0, gem.GetNode());
    _iconSprite = icon;
    icon.SetSprite(_look.IconSprite);
    icon.SetOrderInLayer(1);

    _idleEffect = SpawnOnVisual(VisualItemType::CrystalPowerUp);
    // At zero, the first boosted frame sends a ring at once.
    _secondsUntilPulse = 0;
}

void CrystalVisual::VisualUpdate(float seconds) {
    // Not checked for null, so this may run only between activation and cleanup.
    Node& gem = ShownSprite()->GetNode();
    gem.SetRotation(gem.Rotation() + BaseRotationSpeed * seconds);
    // The icon is a child of the gem and turns with it, so it is set upright again after the gem
    // has moved.
    _iconSprite->GetNode().SetWorldRotation(SideRotation());

    if (_crystal.BoostedState.IsBoosted()) Pulse(seconds);
}

void CrystalVisual::CleanUpVisuals() {
    // The icon hangs on the gem, so it stops before the base class stops the gem.
    _iconSprite.ForceStop();
    _idleEffect.ForceStop();
    SpriteVisual::CleanUpVisuals();
}

void CrystalVisual::OnBoosted() const {
    PlaySound(ClipType::Crystal_Boosted);
    SpawnOnVisual(VisualItemType::CrystalBoostExplosion);
}

void CrystalVisual::OnTouchedWall() const {
    SendRing(Ripple);
    PlaySound(ClipType::Crystal_Touch_Ground, 0.08f);
}

void CrystalVisual::OnCrushed(bool validCrush) const {
    if (!validCrush) {
        PlaySound(ClipType::Crystal_Break_Failed);
        SpawnAt(VisualItemType::CrystalFailure, SimulationPosition());
        return;
    }

    PlaySound(_crystal.BoostedState.IsBoosted() ? ClipType::Crystal_Break_Boosted : ClipType::Crystal_Break_Normal);
    // The four rings take 0.5, 1, 1.5 and 2 seconds to grow from scale 2 to 14, so they start
    // together and draw apart.
    for (int i = 1; i <= CrushRingCount; ++i) SendRing({.Duration = 0.5f * i, .LineWidth = 0.5f, .EndingScale = 14});
    ShowCrushArea();
}

void CrystalVisual::Pulse(float seconds) {
    // Moves the sine from -1..1 to 0..1, the range from no white to full white.
    const double gleam = (std::sin(Transform.GetEngine().Time() * GleamSpeed) + 1) / 2;
    ShownSprite()->SetWhiteFill(static_cast<float>(gleam));

    _secondsUntilPulse -= seconds;
    if (_secondsUntilPulse > 0) return;
    // Starts over instead of adding the interval, so a long frame sends one ring and not a burst
    // of late ones.
    _secondsUntilPulse = PulseInterval;
    SendRing(Ripple);
}

void CrystalVisual::SendRing(Ring ring) const {
    // The ring takes the gem's angle, or 0 when no sprite is shown.
    const float rotation = ShownSprite() ? ShownSprite()->GetNode().Rotation() : 0;
    SpawnAt<LineEffect>(VisualItemType::LineEffect, SimulationPosition(), rotation)
        .PolygonAnimation(RingSides, _look.SoftColor, ring.Duration, ring.LineWidth, RingStartingScale,
                          ring.EndingScale);
}

void CrystalVisual::ShowCrushArea() const {
    auto& area = SpawnAt<SpriteEffect>(VisualItemType::SpriteEffect, SimulationPosition());
    area.SetSprite("BuildingCreatorSprite");
    area.SetSortingLayer(SortingLayerIds::BackVisuals);
    // The scale spans the whole width, hence twice the radius: a radius of 3 gives 6.
    area.SetScale(2 * ToFloat(_crystal.CrushEffectRadius()));
    area.SetMixColor(_look.HardColor.WithAlpha(CrushAreaAlpha));
    // The captured area is itself a reference, so the lambda reaches the effect and not a local
    // that ends with this method.
    area.Play(Animate(CrushAreaAlpha, 0, CrushAreaDuration, Ease::InCubic,
                      [&area](float alpha) { area.SetMixAlpha(alpha); }));
    LeaveBehind(&area, CrushAreaDuration);
}

} // namespace vexa
