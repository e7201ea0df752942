#pragma once

#include "simulation/SimulationPanels.h"
#include "simulation/components/GameEntityTrackerCollection.h"
#include "simulation/entities/nexuses/Nexus.h"

namespace vexa {

/// The main nexus, whose fall ends the match. Its guards soften the blows it takes; without them it hits back harder.
class ChargeWaveNexus final : public Nexus {
public:
    static constexpr int ChargeWaveNexus_Health = 400;
    static constexpr int ChargeWaveNexus_Health_Mod = 40;
    static constexpr F64 ChargeWaveNexus_Damage = F64(100);
    static constexpr F64 ChargeWaveNexus_Damage_Mod = F64(10);
    /// By the number of guards that stand.
    static constexpr std::array<F64, 3> DamageFactors = {F64(2), F64::Ratio(3, 2), F64(1)};

    explicit ChargeWaveNexus(EntitySeat seat) : Nexus(seat, NE::Charge, DefaultNexusSize) {}

    /// A card is about to be launched from here.
    Event<> SpawnedEntity;

private:
    void ActivateEntity() override;
    void ProcessGreeting(InteractInfo& thisInfo, InteractInfo& otherInfo) override;
    bool CanBeDeactivated() const override { return HitPointsIs0OrLess(); }
    F64 ExplosionDamage() const override;
    void Explosion() override;

    GameEntityTrackerCollection<Nexus> _miniNexusTracker{Panel().EntityManager()};
};

} // namespace vexa
