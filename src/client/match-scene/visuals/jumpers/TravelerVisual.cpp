/*
 * Adds target spotting to the jumper: an exclamation mark, a sound and an arrow that follows the
 * aggro target. TargetChanged drives all three, and a null target only hides the arrow. The
 * overrides wrap the base versions, so the figure's life cycle stays in JumperVisual.
 */
#include "client/match-scene/visuals/jumpers/TravelerVisual.h"

#include "client/toolkit/effects/SortingLayerIds.h"

namespace vexa {
namespace {

constexpr float ArrowOffset = 1;
constexpr Color AlarmColor{1, 0, 0, 1};

} // namespace

TravelerVisual::TravelerVisual(const Traveler& traveler, VisualSeat seat, const JumperLook& look)
    : JumperVisual(traveler, seat, look, {.Volume = 1, .DeathVolume = 1, .EffectScale = 1}),
      _targetArrow(Context().Kit.VisualItemSpawner, Transform, ArrowOffset) {
    Listen(traveler.AggroManager.TargetChanged, [this](const GameEntity* target) { OnTargetDetected(target); });
}

void TravelerVisual::ActivateEntityVisual() {
    JumperVisual::ActivateEntityVisual();
    _targetArrow.SetColorIndex(IsOwnSide());
}

void TravelerVisual::VisualUpdate(float seconds) {
    _targetArrow.UpdatePositions();
    JumperVisual::VisualUpdate(seconds);
}

void TravelerVisual::CleanUpVisuals() {
    JumperVisual::CleanUpVisuals();
    _targetArrow.Disable();
}

void TravelerVisual::Exclaim(float offset) const {
    // The offset turns with the side, so it looks the same to either viewer: at a SideRotation of
    // 180, (0.75, 0.75) becomes (-0.75, -0.75), which is again upper right on a view turned by
    // 180.
    auto& mark = SpawnOnVisual<SpriteEffect>(VisualItemType::SpriteEffect, Rotated(Vec2(offset), SideRotation()),
                                             SideRotation());
    mark.SetSprite("exclamation_point");
    mark.SetSortingLayer(SortingLayerIds::HealthBar);
    mark.SetOrderInLayer(1);
    mark.SetMixColor(AlarmColor);
    mark.PlayPunctuationAnimation(true);
}

void TravelerVisual::OnTargetDetected(const GameEntity* target) {
    if (!target) {
        _targetArrow.Disable();
        return;
    }
    Exclaim(0.75f);
    PlaySound(ClipType::TargetFound, 0.3f);
    _targetArrow.TargetDetected(&Context().GetEntityVisualWithGId(*target).Transform);
}

} // namespace vexa
