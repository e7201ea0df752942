/*
 * Each landing below the cap draws one of two permanent effects with equal chance and counts it;
 * activation starts the count anew.
 */
#include "simulation/entities/travelers/MarsTraveler.h"

namespace vexa {

MarsTraveler::MarsTraveler(EntitySeat seat)
    : Traveler(seat, TE::Mars,
               {Mars_Health, Mars_Health_Mod, Mars_CollisionDamage, Mars_CollisionDamage_Mod, Mars_Speed,
                Mars_StandingDuration}) {}

void MarsTraveler::ActivateEntity() {
    Traveler::ActivateEntity();
    _statBoostCount = 0;
}

void MarsTraveler::OnLanded() {
    // Power and speed draws count together, so 2 of one and 3 of the other reach the cap.
    if (_statBoostCount >= MaxBoostCount) return;
    const bool drewSpeed = Panel().NextRandomInt(2) == 1;
    Status.ApplyEffect(drewSpeed ? MarsSpeed : MarsPower);
    ++_statBoostCount;
}

} // namespace vexa
