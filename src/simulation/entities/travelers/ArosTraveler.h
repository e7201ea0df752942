#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

class ArosWindForce;

/// Trails a strip of wind on its first two jumps unless it has collided, and blows enemies away as it lands.
class ArosTraveler final : public Traveler {
public:
    static constexpr int Aros_Health = 800;
    static constexpr int Aros_Health_Mod = 80;
    static constexpr F64 Aros_CollisionDamage = F64(50);
    static constexpr F64 Aros_CollisionDamage_Mod = F64(5);
    static constexpr F64 Aros_Speed = F64(7);
    static constexpr F64 Aros_StandingDuration = F64(2);

    static constexpr int MaxWindJumps = 2;
    static constexpr F64 WindHeight = F64(1);
    static constexpr F64 Wind_Push_Range = F64(2);

    explicit ArosTraveler(EntitySeat seat);

private:
    void ActivateEntity() override;
    void Act() override;
    void OnCollisionStarted(const CollisionStartedArgs& args) override;
    void OnTouchedTop(F64Vec2 velocity) override;
    void OnLanded() override;
    void ArosGustIfNeeded(const JumpedArgs& jump);

    CastHelperBody _windPushBody{*this, Shape::Circle(Wind_Push_Range), Enemies(), EntityLayer::Jumpers};
    int _windJumpCount = 0;
    bool _gotHit = false;
    /// The strip that is still being stretched, or null.
    ArosWindForce* _arosWind = nullptr;
    F64Vec2 _initialPosition{};
};

} // namespace vexa
