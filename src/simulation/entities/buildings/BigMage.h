#pragma once

#include "simulation/components/Counter.h"
#include "simulation/entities/CollidableEntity.h"

namespace vexa {

/// A building that blasts the spot where it saw an enemy a moment ago.
class BigMage final : public CollidableEntity {
public:
    static constexpr int BigMage_Health = 400;
    static constexpr int BigMage_Health_Mod = 40;
    static constexpr F64 BigMage_ExplosionDamage = F64(100);
    static constexpr F64 BigMage_ExplosionDamage_Mod = F64(10);
    static constexpr F64 Size = F64::Ratio(3, 4);
    static constexpr F64 FirstCooldown = F64(1);
    static constexpr F64 NormalCooldown = F64::Ratio(5, 2);
    static constexpr F64 ActivationDuration = F64::Ratio(1, 3);
    static constexpr F64 DetectionRange = F64(4);
    static constexpr F64 ExplosionRange = F64(2);
    static constexpr EntityLayer TargetLayers = EntityLayer::Units | EntityLayer::Crystals;

    explicit BigMage(EntitySeat seat) : CollidableEntity(seat, BE::BigMage, Size) {}

    Counter ExplosionCooldown;
    /// The seconds until the blast, and where it will be.
    Event<F64, F64Vec2> TargetDetected;
    Event<F64Vec2> Blasted;

private:
    void ActivateEntity() override;
    void Act() override;
    void LookForTarget();
    void BlastTarget();

    CastHelperBody _detectionBody{*this, Shape::Circle(DetectionRange), Enemies(), TargetLayers};
    CastHelperBody _blastBody{*this, Shape::Circle(ExplosionRange), Enemies(), TargetLayers};
    Counter _castTimeCountdown;
    // A mage that falls while charging finishes that spell in its next life.
    bool _isCharging = false;
    F64Vec2 _targetPosition{};
};

} // namespace vexa
