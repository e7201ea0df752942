/*
 * Draws a shot as a sprite with trails, configured by a ProjectileLook. Both walls lead to one
 * handler, while hits on bodies sound only if they do damage or the look asks for it. Clean-up
 * leaves the trails behind to fade.
 */
#include "client/match-scene/visuals/projectiles/ProjectileVisual.h"

namespace vexa {
namespace {

constexpr float TrailBoomFadeDuration = 1;

} // namespace

ProjectileVisual::ProjectileVisual(const Projectile& shot, VisualSeat seat, const ProjectileLook& look)
    : SpriteVisual(shot, seat), _look(look) {
    Listen(shot.Transform.TouchedGround, [this] { OnTouchedWall(); });
    Listen(shot.Transform.TouchedTop, [this] { OnTouchedWall(); });
    Listen(shot.CollisionManager.CollisionStarted, [this](const CollisionStartedArgs& args) {
        if (_look.SoundsWhenHarmless || args.ThisInfo.IsDamaging()) PlaySound(_look.HitSound, _look.HitVolume);
    });
}

void ProjectileVisual::ActivateEntityVisual() {
    ShowSprite(_look.SpriteName).SetRotation(LaunchAngle());
    _lineEffect = SpawnOnVisual<TrailEffect>(VisualItemType::BasicTrail);
    _lineEffect->SetColor(SideColor());
    if (_look.HasTrailBoom) _trailBoomEffect = SpawnOnVisual(VisualItemType::TrailBoom, Vec2(0), LaunchAngle() + 90);
}

void ProjectileVisual::CleanUpVisuals() {
    SpriteVisual::CleanUpVisuals();
    // The null check is needed because the fade time is read from the trail itself.
    if (TrailEffect* trail = _lineEffect.Release()) LeaveBehind(trail, trail->Lifetime());
    LeaveBehind(_trailBoomEffect.Release(), TrailBoomFadeDuration);
}

void ProjectileVisual::OnTouchedWall() const {
    if (Entity.Transform.IsTargetingGround()) {
        SpawnOnWall(VisualItemType::ItemHitGround, DrawnPosition());
    } else {
        // Turned to suit the wall that was touched: y = 4 gives 180 degrees, y = -4 gives 0.
        SpawnAt(VisualItemType::ItemHitGround, SimulationPosition(), SimulationPosition().y > 0 ? 180 : 0);
    }
    PlaySound(_look.HitSound, _look.WallVolume);
}

} // namespace vexa
