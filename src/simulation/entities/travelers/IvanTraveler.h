/*
 * Declares a traveler that adds one thing to Traveler, a damaging cast on landing, with its
 * numbers and its event.
 */
#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Lands so heavily that the enemies along its wall are thrown off it.
class IvanTraveler final : public Traveler {
public:
    static constexpr int Ivan_Health = 1200;
    static constexpr int Ivan_Health_Mod = 120;
    static constexpr F64 Ivan_CollisionDamage = F64(75);
    static constexpr F64 Ivan_CollisionDamage_Mod = F64(7);
    static constexpr F64 Ivan_Speed = F64(6);
    static constexpr F64 Ivan_StandingDuration = F64(4);

    // Passes through AtLevel with its Mod and then CalculatePower, once for each target.
    static constexpr F64 Ivan_ShockwaveDamage = F64(50);
    static constexpr F64 Ivan_ShockwaveDamage_Mod = F64(5);
    // Thin across and tall along the wall, so the cast follows the wall rather than reaching into
    // the field.
    static constexpr F64 ShockwaveWidth = F64(1);
    static constexpr F64 ShockwaveHeight = F64(10);

    explicit IvanTraveler(EntitySeat seat);

    Event<> ShockwaveActivated;

private:
    void OnLanded() override;

    CastHelperBody _shockwaveBody{*this, Shape::Rect(ShockwaveWidth, ShockwaveHeight), Enemies(), EntityLayer::Solids};
};

} // namespace vexa
