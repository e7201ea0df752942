#pragma once

#include "simulation/components/Counter.h"
#include "simulation/entities/CollidableEntity.h"

namespace vexa {

/// A building that fires both ways along its wall once it has seen an enemy there.
class TwinCannon final : public CollidableEntity {
public:
    static constexpr int TwinCannon_Health = 500;
    static constexpr int TwinCannon_Health_Mod = 50;
    static constexpr F64 Size = F64::Ratio(3, 4);
    static constexpr F64 FirstCooldown = F64(1);
    static constexpr F64 NormalCooldown = F64(4);
    static constexpr F64 ShootCastTime = F64::Ratio(3, 4);
    static constexpr F64 DetectionWidth = F64(1);
    static constexpr F64 DetectionHeight = F64(20);
    static constexpr F64Vec2 CannonBallOffset{0, F64::Ratio(1, 2)};

    explicit TwinCannon(EntitySeat seat) : CollidableEntity(seat, BE::TwinCannon, Size) {}

    Counter ShootCooldown;
    /// The seconds until it fires.
    Event<F64> TargetDetected;
    Event<> BallsFired;

private:
    void ActivateEntity() override;
    void Act() override;
    void ShootCannonballs();

    CastHelperBody _detectionBody{*this, Shape::Rect(DetectionWidth, DetectionHeight), Enemies(), EntityLayer::Units};
    Counter _castTimeCountdown;
    bool _isCharging = false;
};

} // namespace vexa
