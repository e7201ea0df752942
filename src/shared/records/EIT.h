#pragma once

#include <cstdint>
#include <string>

namespace vexa {

/// Entity item type: names a card. The prefix tells the kind: traveler, crystal, minion group, spell or building.
enum class EIT : uint16_t {
    Null = 0,

    t_Yurra = 1,
    t_Bayu,
    t_Visa,
    t_Ospo,
    t_Ark,
    t_Aros,
    t_Flikk,
    t_Jade,
    t_Mars,
    t_Fiona,
    t_Duke,
    t_Ivan,

    c_Explosion = 13,
    c_Heal,
    c_Power,
    c_Speed,
    c_Shield,

    m_BananaTrooper = 18,
    m_RipeBanana,
    m_PaintSpitter,

    s_Beam = 21,
    s_Meteor,
    s_Dissonance,

    b_BananaFarm = 24,
    b_TwinCannon,
    b_BigMage,
};

inline constexpr EIT FirstCard = EIT::t_Yurra;
inline constexpr EIT LastCard = EIT::b_BigMage;

/// False for `Null` and for a number that names nothing.
constexpr bool IsCard(EIT eit) {
    return eit >= FirstCard && eit <= LastCard;
}

/// The member's name, prefix included.
std::string ToString(EIT eit);

} // namespace vexa
