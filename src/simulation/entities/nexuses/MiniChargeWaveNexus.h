/*
 * Sets a guard's health and wave strength, and leaves charging and the blast to Nexus.
 */
#pragma once

#include "simulation/entities/nexuses/Nexus.h"

namespace vexa {

/// One of the two guards of a main nexus. Its wave doubles below half health.
class MiniChargeWaveNexus final : public Nexus {
public:
    static constexpr int MiniChargeWaveNexus_Health = 300;
    static constexpr int MiniChargeWaveNexus_Health_Mod = 30;
    static constexpr F64 MiniChargeWaveNexus_Damage = F64(50);
    static constexpr F64 MiniChargeWaveNexusDamageMod = F64(5);

    explicit MiniChargeWaveNexus(EntitySeat seat) : Nexus(seat, NE::MiniCharge, DefaultMiniNexusSize) {}

private:
    void ActivateEntity() override {
        EnterField(AtLevel(MiniChargeWaveNexus_Health, MiniChargeWaveNexus_Health_Mod));
        Nexus::ActivateEntity();
    }

    F64 ExplosionDamage() const override {
        const F64 damage = AtLevel(MiniChargeWaveNexus_Damage, MiniChargeWaveNexusDamageMod);
        // The strength is read when the wave goes off, so health lost while charging counts. With
        // a base health of 300 and damage of 50, 149 points give 100, while exactly 150 still give
        // 50.
        return Status.CurrentHealthPoints() < Status.BaseHealth() / 2 ? damage * 2 : damage;
    }
};

} // namespace vexa
