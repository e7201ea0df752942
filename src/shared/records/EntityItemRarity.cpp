/*
 * Holds the fixed rarity of each card and of its skins. Cards with the same number of skins share
 * one list, and a result only refers to that list instead of copying it. A value that is no card
 * ends in an exception.
 */
#include "shared/records/EntityItemRarity.h"

#include "core/Errors.h"
#include "shared/records/EnumName.h"

namespace vexa {
namespace {

using enum RarityType;

// These must keep static storage, because the spans handed out below still point here after the
// call returns.
constexpr RarityType TwoSkins[] = {Common, Common};
constexpr RarityType ThreeSkins[] = {Common, Common, Common};

} // namespace

std::string ToString(RarityType rarity) {
    // Listed in the order of the enum, from `Common` at 0 to `Ancient` at 4.
    static constexpr std::string_view Names[] = {"Common", "Rare", "Epic", "Legendary", "Ancient"};
    return EnumName(rarity, Names);
}

EntityItemRarity EntityItemTypeToRarityData(EIT eit) {
    // There is no `default`, which lets a compiler warn about a card that has no case. `Null` and
    // numbers outside the enum leave the switch and reach the throw.
    switch (eit) {
    // The list's length gives `SkinCount`, here 3 with the default skin included.
    case EIT::t_Yurra: return {Rare, ThreeSkins};
    case EIT::t_Bayu: return {Common, ThreeSkins};
    case EIT::t_Visa: return {Epic, ThreeSkins};
    case EIT::t_Ospo: return {Legendary, ThreeSkins};
    case EIT::t_Ark: return {Ancient, ThreeSkins};
    case EIT::t_Aros: return {Rare, ThreeSkins};
    case EIT::t_Flikk: return {Legendary, ThreeSkins};
    case EIT::t_Jade: return {Rare, ThreeSkins};
    case EIT::t_Mars: return {Epic, ThreeSkins};
    case EIT::t_Fiona: return {Rare, ThreeSkins};
    case EIT::t_Duke: return {Rare, ThreeSkins};
    case EIT::t_Ivan: return {Epic, ThreeSkins};
    case EIT::c_Explosion: return {Common, TwoSkins};
    case EIT::c_Heal: return {Epic, TwoSkins};
    case EIT::c_Power: return {Common, TwoSkins};
    case EIT::c_Speed: return {Common, TwoSkins};
    case EIT::c_Shield: return {Rare, TwoSkins};
    case EIT::m_BananaTrooper: return {Common, ThreeSkins};
    case EIT::m_RipeBanana: return {Epic, ThreeSkins};
    case EIT::m_PaintSpitter: return {Common, ThreeSkins};
    case EIT::s_Beam: return {Epic, TwoSkins};
    case EIT::s_Meteor: return {Rare, TwoSkins};
    case EIT::s_Dissonance: return {Common, TwoSkins};
    case EIT::b_BananaFarm: return {Rare, TwoSkins};
    // The only building with three skins.
    case EIT::b_TwinCannon: return {Common, ThreeSkins};
    case EIT::b_BigMage: return {Rare, TwoSkins};
    case EIT::Null: break;
    }
    throw ArgumentOutOfRange("eit = " + ToString(eit));
}

} // namespace vexa
