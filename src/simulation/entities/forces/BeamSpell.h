#pragma once

#include "simulation/components/Counter.h"
#include "simulation/entities/forces/Force.h"

namespace vexa {

/// A beam from the nexus to the edge of the field, which hits every enemy in it ten times.
class BeamSpell final : public Force {
public:
    static constexpr F64 BeamWidth = F64(2);
    static constexpr int HitCount = 10;
    static constexpr int TicksPerHit = 4;
    static constexpr F64 Beam_Damage = F64(10);
    static constexpr F64 Beam_Damage_Mod = F64(1);
    static constexpr F64 NexusDamageFactor = F64::Ratio(1, 2);
    static constexpr EntityLayer BeamCollisionLayer = EntityLayer::Solids | EntityLayer::Projectiles;

    explicit BeamSpell(EntitySeat seat) : Force(seat, FE::BeamSpell) {}

    F64Vec2 StartPoint() const { return _startPoint; }
    F64Vec2 EndPoint() const { return _endPoint; }
    /// Its length and its width.
    F64Vec2 BeamSize() const { return {F64Vec2::Distance(_startPoint, _endPoint), BeamWidth}; }

private:
    void OnActivated() override;
    void UpdateEntity() override;

    CastHelperBody _beamBody{*this, {}, Enemies(), BeamCollisionLayer};
    Counter _hitCoolDown;
    Counter _lifeCountDown;
    F64Vec2 _startPoint{};
    F64Vec2 _endPoint{};
};

} // namespace vexa
