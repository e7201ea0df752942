/*
 * Launches a projectile on activation, marks it spent at the ground or top, and builds the hit it
 * deals.
 */
#include "simulation/entities/projectiles/Projectile.h"

namespace vexa {

Projectile::Projectile(EntitySeat seat, PE kind, const ProjectileStats& stats)
    : Collider(seat, kind, stats.Size, stats.Size, EntityLayer::Solids), _stats(stats) {
    const auto spend = [this] { _spent.RaiseFlag(); };
    Transform.TouchedGround.Subscribe(spend).Detach();
    Transform.TouchedTop.Subscribe(spend).Detach();
}

void Projectile::ActivateEntity() {
    EnterField(1);
    SetTrajectory(InitialDirectionSigned(), _stats.Speed);
}

InteractInfo Projectile::CollisionInteractInfo(const GameEntity& target) {
    InteractInfo info(*this);
    info.ReciprocationTarget = &TargetBody;
    // The level is applied first, and CalculatePower then works on that result.
    info.AddStatusEffect(ImmediateEffect::Damage(CalculatePower(AtLevel(_stats.Damage, _stats.Damage_Mod))));
    // The direction runs from the projectile to the target; without KnocksBack the hit carries
    // only damage.
    if (_stats.KnocksBack) info.AddCollisionEffect({VectorTo(target)});
    return info;
}

} // namespace vexa
