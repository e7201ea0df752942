/*
 * Turns cards into kinds and kinds into text. Both rest on declaration order: card families are
 * mapped by offset, and names are looked up by enum value. Reordering an enum in the header
 * therefore means reordering its name table here and checking the card runs.
 */
#include "simulation/entities/EntityTypeUnion.h"

#include "shared/records/EnumName.h"

#include <stdexcept>

namespace vexa {
namespace {

// Indexed by EntityType, so the order must match that enum.
constexpr std::string_view TypeNames[] = {"Traveler", "Crystal", "Nexus",      "Force",
                                          "Minion",   "Hazard",  "Projectile", "Building"};

// Each table below is indexed by the id within its type, in the order of the matching enum.
constexpr std::string_view TravelerNames[] = {"Yurra", "Bayu", "Visa", "Ospo",  "Ark",  "Aros",
                                              "Flikk", "Jade", "Mars", "Fiona", "Duke", "Ivan"};
constexpr std::string_view CrystalNames[] = {"Explosion", "Heal", "Power", "Speed", "Shield"};
constexpr std::string_view NexusNames[] = {"Charge", "MiniCharge"};
constexpr std::string_view ForceNames[] = {"ArosWind",
                                           "FionaCake",
                                           "BeamSpell",
                                           "Meteor",
                                           "Dissonance",
                                           "BananaFarm_Creator",
                                           "TwinCannon_Creator",
                                           "BigMage_Creator",
                                           "BananaTrooper_Proxy",
                                           "RipeBanana_Proxy",
                                           "PaintSpitter_Proxy"};
constexpr std::string_view MinionNames[] = {"BananaTrooper", "RipeBanana", "PaintSpitter"};
constexpr std::string_view HazardNames[] = {"BayuBomb", "FlikkTrick"};
constexpr std::string_view ProjectileNames[] = {"JadeBall", "FlikkCard", "PaintSpitterBall", "TwinCannonBall",
                                                "OspoFire"};
constexpr std::string_view BuildingNames[] = {"BananaFarm", "TwinCannon", "BigMage"};

// The row is the EntityType value. The array has a fixed size, so a forgotten last row would
// compile as an empty span.
constexpr std::span<const std::string_view> KindNames[EntityTypeCount] = {
    TravelerNames, CrystalNames, NexusNames, ForceNames, MinionNames, HazardNames, ProjectileNames, BuildingNames};

/// Each family of cards launches a run of kinds that are declared in the same order.
template <class Kind>
EntityTypeUnion KindInFamily(EIT card, EIT firstCard, Kind firstKind) {
    // Adds the card's offset in its family to the family's first kind. The card right after s_Beam
    // gives 2 + 1 = 3, which is FE::Meteor.
    return static_cast<Kind>(static_cast<int>(firstKind) + static_cast<int>(card) - static_cast<int>(firstCard));
}

} // namespace

EntityTypeUnion EntityTypeUnion::FromEntityItemType(EIT eit) {
    // Must come first: the tests below have only lower bounds and would accept any value above
    // them.
    if (!IsCard(eit)) throw std::out_of_range("eit");
    // The families are tested from the highest first card down. Each test relies on the ones above
    // having already returned, so the order cannot be changed freely.
    if (eit >= EIT::b_BananaFarm) return KindInFamily(eit, EIT::b_BananaFarm, FE::BananaFarm_Creator);
    if (eit >= EIT::s_Beam) return KindInFamily(eit, EIT::s_Beam, FE::BeamSpell);
    if (eit >= EIT::m_BananaTrooper) return KindInFamily(eit, EIT::m_BananaTrooper, FE::BananaTrooper_Proxy);
    if (eit >= EIT::c_Explosion) return KindInFamily(eit, EIT::c_Explosion, CE::Explosion);
    // What remains is a card below c_Explosion, so it is counted from the first traveler.
    return KindInFamily(eit, EIT::t_Yurra, TE::Yurra);
}

std::string EntityTypeUnion::ToString() const {
    // The qualified name is needed because the member ToString hides the free function. CE::Heal,
    // {Crystal, 1}, gives "Heal Crystal".
    return EnumName(Id, KindNames[static_cast<size_t>(Type)]) + " " + vexa::ToString(Type);
}

// The type is checked before the id is released, because the same number means another kind under
// another type.
int EntityTypeUnion::IdAs(EntityType expected) const {
    if (Type == expected) return Id;
    const std::string name = vexa::ToString(expected);
    throw std::logic_error("Tried to get " + name + " Enum id when entity type is not " + name);
}

std::string ToString(EntityType type) {
    return EnumName(type, TypeNames);
}

} // namespace vexa
