#pragma once

#include "simulation/SimulationPanels.h"
#include "simulation/components/GameEntityTracker.h"
#include "simulation/entities/minions/Minion.h"

namespace vexa {

/// Ignores everything but the opponent's nexuses, leaps at the closest, and bursts when it dies in a collision.
class RipeBanana final : public Minion {
public:
    static constexpr int MinionCount = 2;
    static constexpr F64 RipeBanana_JumpSpeed = F64(5);
    static constexpr F64 RipeBanana_StandingDuration = F64(3);
    static constexpr F64 ExplosionRadius = F64(1);
    static constexpr F64 RipeBanana_NexusExplosionDamage = F64(100);
    static constexpr F64 RipeBanana_NexusExplosionDamage_Mod = F64(10);
    static constexpr F64 RipeBanana_EntityExplosionDamage = F64(20);
    static constexpr F64 RipeBanana_EntityExplosionDamage_Mod = F64(2);

    explicit RipeBanana(EntitySeat seat);

    /// Raised for every collision that finishes after its death, those with the victims of its burst too.
    Event<> Exploded;

private:
    void ActivateEntity() override;
    void DeactivateEntity() override;
    F64 RamDamage() const override { return F64(1); }
    void OnLanded() override;
    void PostStandingAction() override;
    void OnCollisionStarted(const CollisionStartedArgs& args) override;
    void OnCollisionFinished(const CollisionFinishedArgs& args) override;
    void Explode();

    CastHelperBody _explosionBody{*this, Shape::Circle(ExplosionRadius), Enemies(), EntityLayer::Solids};
    GameEntityTracker _nexusTracker{Panel().EntityManager()};
    bool _exploded = false;
};

} // namespace vexa
