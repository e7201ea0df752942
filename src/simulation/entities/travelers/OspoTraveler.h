/*
 * Declares a traveler that chooses among three abilities by lot and sets the chosen one off after
 * a spell of painting. The events report the start and end of the painting and which ability went
 * off; the counter, the current ability and the symbol's position can be read from outside.
 */
#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Paints a symbol wherever it lands, drawn by lot: a boost for friends, a slow for enemies or, rarely, a sun.
class OspoTraveler final : public Traveler {
public:
    static constexpr int Ospo_Health = 550;
    static constexpr int Ospo_Health_Mod = 55;
    static constexpr F64 Ospo_CollisionDamage = F64(60);
    static constexpr F64 Ospo_CollisionDamage_Mod = F64(6);
    static constexpr F64 Ospo_Speed = F64(6);
    static constexpr F64 Ospo_StandingDuration = F64(2);

    static constexpr F64 Ospo_PaintDuration = F64(1);
    static constexpr F64 Ospo_PaintAbilityPositionOffset = F64::Ratio(3, 2);
    static constexpr F64 BoostRange = F64(3);
    static constexpr F64 SlowRange = F64(3);
    static constexpr int Ospo_FireProjectile_Count = 9;
    // 270 degrees, which leaves the quarter facing the wall without fire.
    static constexpr F64 ArcLength = 3 * F64::PiHalf;
    // Nine projectiles leave eight gaps of 33.75 degrees; a count of 1 would divide by zero.
    static constexpr F64 ArcDelta = ArcLength / (Ospo_FireProjectile_Count - 1);
    static constexpr ContinuousEffect OspoBoostEffect{StatusId::OspoBoost, 3, F64(10),
                                                      ModifierEffect::Multiply(ModifierType::Power, F64::Ratio(3, 2))};
    static constexpr ContinuousEffect OspoSlowEffect{StatusId::OspoSlow, Renewing, F64(10),
                                                     ModifierEffect::Multiply(ModifierType::Speed, F64::Half)};

    enum class Ability { Boost, Slow, Sun };
    /// The chances in ten; the rest is the sun's.
    static constexpr int BoostChance = 5;
    // Together with BoostChance this must stay at or below 10; 5 and 4 leave 1 for the sun.
    static constexpr int SlowChance = 4;

    explicit OspoTraveler(EntitySeat seat);

    Counter PaintCountdown;
    Event<> PaintStarted;
    /// True when the symbol took effect, false when the painting was broken off.
    Event<bool> PaintFinished;
    Event<> OspoBoostActivated;
    Event<> OspoSlowActivated;
    Event<> OspoSunActivated;

    Ability CurrentAbilityIndex() const { return _ability; }
    // At X 8 with an InwardSign of -1 the symbol lies at 6.5, level with the traveler.
    F64Vec2 SymbolPosition() const {
        return Position() + F64Vec2(Ospo_PaintAbilityPositionOffset * Transform.InwardSign(), 0);
    }

private:
    void ActivateEntity() override;
    void Act() override;
    void OnLanded() override;
    void PostStandingAction() override;
    void OnCollisionStarted(const CollisionStartedArgs& args) override;

    void AoeBoostAbility();
    void AoeSlowAbility();
    void SunAbility();

    CastHelperBody _boostBody{*this, Shape::Circle(BoostRange), Allies(), EntityLayer::Units | EntityLayer::Nexuses};
    CastHelperBody _slowBody{*this, Shape::Circle(SlowRange), Enemies(), EntityLayer::Jumpers};
    Ability _ability = Ability::Boost;
    // Limits it to one ability per landing.
    bool _abilityUsed = false;
};

} // namespace vexa
