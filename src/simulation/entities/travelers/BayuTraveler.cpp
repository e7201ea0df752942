#include "simulation/entities/travelers/BayuTraveler.h"

namespace vexa {

BayuTraveler::BayuTraveler(EntitySeat seat)
    : Traveler(seat, TE::Bayu,
               {Bayu_Health, Bayu_Health_Mod, Bayu_CollisionDamage, Bayu_CollisionDamage_Mod, Bayu_Speed,
                Bayu_StandingDuration}) {}

void BayuTraveler::ActivateEntity() {
    // The first time of standing goes by the traps that the last life left.
    Traveler::ActivateEntity();
    _remainingTraps = MaxTrapCount;
}

F64 BayuTraveler::StandingDuration() const {
    return _remainingTraps > 0 ? Bayu_TrapPlacementDuration : Bayu_StandingDuration;
}

void BayuTraveler::PostStandingAction() {
    if (_remainingTraps > 0) {
        PlaceTrap(HE::BayuBomb);
        --_remainingTraps;
        PlacedTrap.Raise();
    }
    Traveler::PostStandingAction();
}

} // namespace vexa
