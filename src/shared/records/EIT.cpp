/*
 * Names a card from a table that is laid out by enum value, with `Null` at 0.
 */
#include "shared/records/EIT.h"

#include "shared/records/EnumName.h"

namespace vexa {

std::string ToString(EIT eit) {
    static constexpr std::string_view Names[] = {
        "Null",    "t_Yurra",  "t_Bayu",       "t_Visa",       "t_Ospo",          "t_Ark",        "t_Aros",
        "t_Flikk", "t_Jade",   "t_Mars",       "t_Fiona",      "t_Duke",          "t_Ivan",       "c_Explosion",
        "c_Heal",  "c_Power",  "c_Speed",      "c_Shield",     "m_BananaTrooper", "m_RipeBanana", "m_PaintSpitter",
        "s_Beam",  "s_Meteor", "s_Dissonance", "b_BananaFarm", "b_TwinCannon",    "b_BigMage",
    };
    // Compares the number of names, 27 for a last card of 26, but not their order; a new name must
    // go in at its card's value.
    static_assert(std::size(Names) == static_cast<size_t>(LastCard) + 1);
    return EnumName(eit, Names);
}

} // namespace vexa
