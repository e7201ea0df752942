/*
 * Every landing raises the event, even with nobody in reach, and then sends each enemy found an
 * interaction with damage and knock-back.
 */
#include "simulation/entities/travelers/IvanTraveler.h"

namespace vexa {

IvanTraveler::IvanTraveler(EntitySeat seat)
    : Traveler(seat, TE::Ivan,
               {Ivan_Health, Ivan_Health_Mod, Ivan_CollisionDamage, Ivan_CollisionDamage_Mod, Ivan_Speed,
                Ivan_StandingDuration}) {}

void IvanTraveler::OnLanded() {
    ShockwaveActivated.Raise();
    for (GameEntity& target : _shockwaveBody.CastAll()) {
        const F64 damage = CalculatePower(AtLevel(Ivan_ShockwaveDamage, Ivan_ShockwaveDamage_Mod));
        // The push is purely horizontal, away from the wall.
        FacilitateInteraction(target, KnockBackInfo({Transform.InwardSign(), 0}, damage));
    }
}

} // namespace vexa
