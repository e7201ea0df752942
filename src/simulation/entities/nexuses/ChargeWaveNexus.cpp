/*
 * Ties the main nexus to its two guards, whose number sets both the damage it takes and the
 * strength of its wave.
 */
#include "simulation/entities/nexuses/ChargeWaveNexus.h"

namespace vexa {

void ChargeWaveNexus::ActivateEntity() {
    EnterField(AtLevel(ChargeWaveNexus_Health, ChargeWaveNexus_Health_Mod));
    for (const F64 x : {MiniNexusXOffset, -MiniNexusXOffset}) {
        const F64Vec2 offset(x, MiniNexusYOffset * ToOppositeSign(Side()));
        _miniNexusTracker.TrackEntity(static_cast<Nexus&>(Create(NE::MiniCharge, Position() + offset)));
    }
    Nexus::ActivateEntity();
}

void ChargeWaveNexus::ProcessGreeting(InteractInfo& thisInfo, InteractInfo& otherInfo) {
    const int guards = _miniNexusTracker.TrackedEntitiesCount();
    for (StatusEffect& effect : otherInfo.StatusEffects()) {
        // Damage of 100 falls to 25 with two guards and to 50 with one; the check on guards also
        // avoids a division by zero.
        if (guards > 0 && IsImmediateDamage(effect)) std::get<ImmediateEffect>(effect).Magnitude /= F64(2 * guards);
        // Any effect counts, even a heal.
        thisInfo.Impression.TookDamage = true;
    }
    Nexus::ProcessGreeting(thisInfo, otherInfo);
}

F64 ChargeWaveNexus::ExplosionDamage() const {
    const auto guards = static_cast<size_t>(_miniNexusTracker.TrackedEntitiesCount());
    // Only two guards are created, so the index stays within 0 to 2: a base damage of 100 becomes
    // 200, 150 or 100.
    return AtLevel(ChargeWaveNexus_Damage, ChargeWaveNexus_Damage_Mod) * DamageFactors[guards];
}

void ChargeWaveNexus::Explosion() {
    Nexus::Explosion();
    for (Nexus* guard : _miniNexusTracker.TrackedEntities()) guard->TriggerChargeWave();
}

} // namespace vexa
