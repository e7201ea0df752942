/*
 * Maps each card to its fixed launch cost through a single switch.
 */
#include "simulation/teams/EntityElixirCosts.h"

#include <stdexcept>

namespace vexa {

// There is no default case, so that compilers can warn when a new card has no cost. Apart from
// Null each cost is above zero, which matters because EntityRep divides by it; ActiveTeam keeps
// Null out of its slots.
F64 EntityElixirCosts::GetElixirCost(EIT eit) {
    switch (eit) {
    case EIT::Null: return F64(0);
    case EIT::c_Power:
    case EIT::c_Speed:
    case EIT::c_Shield:
    case EIT::m_BananaTrooper:
    case EIT::m_RipeBanana:
    case EIT::m_PaintSpitter:
    case EIT::s_Dissonance: return F64(2);
    case EIT::c_Explosion:
    case EIT::c_Heal:
    case EIT::s_Beam: return F64(3);
    case EIT::t_Bayu:
    case EIT::s_Meteor: return F64(4);
    case EIT::t_Ospo:
    case EIT::t_Aros:
    case EIT::t_Flikk:
    case EIT::t_Fiona:
    case EIT::t_Duke:
    case EIT::b_TwinCannon:
    case EIT::b_BigMage: return F64(5);
    case EIT::t_Yurra:
    case EIT::t_Visa:
    case EIT::t_Jade:
    case EIT::b_BananaFarm: return F64(6);
    case EIT::t_Ivan: return F64(7);
    case EIT::t_Mars: return F64(8);
    case EIT::t_Ark: return F64(9);
    }
    throw std::out_of_range("eit");
}

} // namespace vexa
