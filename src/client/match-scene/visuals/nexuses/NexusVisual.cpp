/*
 * Connects a nexus's charge, blast, damage and death events to sprite animations, sounds and
 * screen shake. The constructor subscribes; activation picks the sprite by side, and each update
 * turns it further from its SideRotation.
 */
#include "client/match-scene/visuals/nexuses/NexusVisual.h"

#include "client/match-scene/ICurrentMatch.h"

namespace vexa {
namespace {

// A push of length 10 shakes the screen by 10 / 50 = 0.2.
constexpr float ScreenShakePerPush = 1.f / 50;

} // namespace

NexusVisual::NexusVisual(const Nexus& nexus, VisualSeat seat, const NexusLook& look)
    : SpriteVisual(nexus, seat), _look(look) {
    AddStatusBar(true);
    Listen(nexus.CollisionManager.CollisionStarted, [this](const CollisionArgs& args) { OnCollisionStarted(args); });

    PlayOn(nexus.ExplosionCharging, ClipType::Nexus_Charge, 0.3f);
    AnimateOn(nexus.ExplosionCharging, &SpriteEffect::PlayNexusChargeAnimation);

    Listen(nexus.ExplosionActivated, [this] { SpawnAt(VisualItemType::Explosion, SimulationPosition()); });
    PlayOn(nexus.ExplosionActivated, ClipType::Nexus_Charge_Blast);
    AnimateOn(nexus.ExplosionActivated, &SpriteEffect::PlayNexusChargeReleaseAnimation);

    PlayOn(nexus.Deactivated, ClipType::Nexus_Death);
}

void NexusVisual::ActivateEntityVisual() {
    SpriteEffect& sprite = ShowSprite(IsOwnSide() ? _look.OwnSprite : _look.OpposingSprite);
    sprite.SetRotation(SideRotation());
    sprite.PlayNexusGameStartAnimation();
    SpawnAt(VisualItemType::NexusGameStart, SimulationPosition());
}

void NexusVisual::VisualUpdate(float seconds) {
    Node& sprite = ShownSprite()->GetNode();
    // Scaled by the elapsed time, so the speed does not depend on the frame rate: at 5 degrees per
    // second, 0.02 seconds add 0.1 degrees.
    sprite.SetRotation(sprite.Rotation() + _look.RotationSpeed * seconds);
}

void NexusVisual::OnCollisionStarted(const CollisionStartedArgs& args) const {
    // Contacts that do no damage to the nexus neither shake nor sound.
    if (!args.ThisInfo.Impression.TookDamage) return;

    const Vec2 push = ToVector2(args.OtherDirection());
    ShakeSprite(push);
    Context().Match.ScreenShakeProxy(glm::length(push) * ScreenShakePerPush);
    PlaySound(ClipType::Nexus_Hit);
}

} // namespace vexa
