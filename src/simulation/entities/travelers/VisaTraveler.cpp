/*
 * Runs a repeating two-stage attack: a cooldown leads to a charge, and the charge ends in a wave
 * that damages enemies and gives other targets a status effect. `_charging` picks the one counter
 * that advances in a step, and activation puts both stages back to their start.
 */
#include "simulation/entities/travelers/VisaTraveler.h"

namespace vexa {

VisaTraveler::VisaTraveler(EntitySeat seat)
    : Traveler(seat, TE::Visa,
               {Visa_Health, Visa_Health_Mod, Visa_CollisionDamage, Visa_CollisionDamage_Mod, Visa_Speed,
                Visa_StandingDuration}) {}

void VisaTraveler::ActivateEntity() {
    Traveler::ActivateEntity();
    _charging = false;
    WaveCastTime.ResetBySeconds(ChargingDuration);
    WaveCooldown.ResetBySeconds(Visa_StartingWaveCooldown);
}

void VisaTraveler::Act() {
    Traveler::Act();
    if (_charging) {
        if (WaveCastTime.Advance()) VisaSoundWave();
    } else if (WaveCooldown.Advance() && !HitState.InHitState() && _waveBody.CastFirst()) {
        _charging = true;
        // This is set now but stands still during the charge, so within one life charges begin at
        // least 0.5 + 6 = 6.5 seconds apart.
        WaveCooldown.ResetBySeconds(Visa_WaveCooldown);
        SoundWaveCharging.Raise(ChargingDuration);
    }
}

void VisaTraveler::VisaSoundWave() {
    SoundWaveActivated.Raise(Position());
    for (GameEntity& target : _waveBody.CastAll()) {
        if (IsEnemy(target)) {
            const F64 damage = CalculatePower(AtLevel(Visa_WaveDamage, Visa_WaveDamage_Mod));
            FacilitateInteraction(target, KnockBackInfo(VectorTo(target), damage));
        } else {
            FacilitateInteraction(target, InteractInfo(*this).AddStatusEffect(VisaRhythm));
        }
    }
    _charging = false;
    WaveCastTime.Reset();
}

} // namespace vexa
