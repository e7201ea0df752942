/*
 * Turns the mage's two events into a warning and a blast. A detected target aims the arrow, lights
 * the circle at that spot and starts the charge; the blast explodes there, hides the arrow and
 * releases the sprite. The arrow is also disabled on cleanup, since a life may end between the
 * two.
 */
#include "client/match-scene/visuals/buildings/BigMageVisual.h"

namespace vexa {
namespace {

constexpr float ArrowOffset = 1;
constexpr float MagicCircleScale = 2;

} // namespace

BigMageVisual::BigMageVisual(const BigMage& mage, VisualSeat seat)
    : BuildingVisual(mage, seat, "BigMage", BigMage::Size, mage.ExplosionCooldown),
      _targetArrow(Context().Kit.VisualItemSpawner, Transform, ArrowOffset) {
    Listen(mage.TargetDetected, [this](F64, F64Vec2 position) { OnTargetDetected(ToVector2(position)); });
    // The seconds that the handler above ignores are used here: they set how long the charge
    // animation lasts.
    AnimateOn(mage.TargetDetected, &SpriteEffect::PlayBigMageChargeAnimation);
    Listen(mage.Blasted, [this](F64Vec2 position) { OnBlasted(ToVector2(position)); });
}

void BigMageVisual::CleanUpVisuals() {
    BuildingVisual::CleanUpVisuals();
    _targetArrow.Disable();
}

void BigMageVisual::OnTargetDetected(Vec2 position) {
    _targetArrow.SetColorIndex(IsOwnSide());
    _targetArrow.SetTargetPosition(position);
    SpawnAt(VisualItemType::FireMagicCircle, position).GetNode().SetScale(MagicCircleScale);
    PlaySound(ClipType::TargetFound, 0.5f);
    PlaySound(ClipType::BigMage_MagicCircle, 0.5f);
}

void BigMageVisual::OnBlasted(Vec2 position) {
    Explode(position);
    _targetArrow.Disable();
    // The sprite is null between lives, so it is checked first.
    if (ShownSprite()) ShownSprite()->PlayBigMageReleaseAnimation();
}

} // namespace vexa
