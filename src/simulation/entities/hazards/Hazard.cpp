/*
 * Runs a trap in two phases, first looking for an enemy and then counting down to GoOff.
 */
#include "simulation/entities/hazards/Hazard.h"

namespace vexa {

Hazard::Hazard(EntitySeat seat, HE kind, F64 activationDuration)
    : CollidableEntity(seat, kind, Size),
      _activationDuration(activationDuration),
      _detectionBody(*this, Shape::Circle(DetectionRange), Enemies(), EntityLayer::Units) {}

void Hazard::ActivateEntity() {
    EnterField(Health);
    _activating = false;
    // Act advances this timer only after a detection, so the delay is still whole when an enemy
    // comes near.
    _explosionCastTime.ResetBySeconds(_activationDuration);
}

void Hazard::Act() {
    if (!_activating) {
        _activating = _detectionBody.CastFirst() != nullptr;
        if (_activating) TargetDetected.Raise(_activationDuration);
    } else if (_explosionCastTime.Advance()) {
        GoOff();
        _exploded.RaiseFlag();
    }
}

} // namespace vexa
