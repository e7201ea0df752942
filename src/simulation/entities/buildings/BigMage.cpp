/*
 * Alternates between a cooldown and a short cast, with _isCharging choosing which counter Act
 * advances.
 */
#include "simulation/entities/buildings/BigMage.h"

namespace vexa {

void BigMage::ActivateEntity() {
    EnterField(AtLevel(BigMage_Health, BigMage_Health_Mod));
    // Sets the cast length for this life; LookForTarget merely restarts it.
    _castTimeCountdown.ResetBySeconds(ActivationDuration);
    ExplosionCooldown.ResetBySeconds(FirstCooldown);
}

void BigMage::Act() {
    if (_isCharging) {
        if (_castTimeCountdown.Advance()) BlastTarget();
    } else if (ExplosionCooldown.Advance()) {
        LookForTarget();
    }
}

void BigMage::LookForTarget() {
    const ContactBody* target = _detectionBody.CastFirst();
    // Without a target, neither the charge nor a new cooldown starts.
    if (!target) return;

    _isCharging = true;
    _castTimeCountdown.Reset();
    // Fixed now, so an enemy that moves over 2 away may escape the blast.
    _targetPosition = target->Position();
    TargetDetected.Raise(ActivationDuration, _targetPosition);
}

void BigMage::BlastTarget() {
    _isCharging = false;
    _blastBody.SetWorldPosition(_targetPosition);
    Blast(_blastBody, AtLevel(BigMage_ExplosionDamage, BigMage_ExplosionDamage_Mod));
    Blasted.Raise(_targetPosition);
    ExplosionCooldown.ResetBySeconds(NormalCooldown);
}

} // namespace vexa
