/*
 * Defines a small value that names any kind of entity as a pair of type and id. Each type has its
 * own enum, whose values convert implicitly into the pair; the typed getters convert back and
 * throw if the type differs. The numeric order of these enums is relied on by the name tables and
 * the card mapping.
 */
#pragma once

#include "shared/records/EIT.h"

#include <string>

namespace vexa {

// The values index the name tables, so a new type needs a name, a row of kind names and a higher
// EntityTypeCount.
enum class EntityType { Traveler, Crystal, Nexus, Force, Minion, Hazard, Projectile, Building };

// Must equal the number of enumerators above; nothing derives it from them.
inline constexpr int EntityTypeCount = 8;

// The kinds of each type, in the order of `EntityType`.
enum class TE { Yurra, Bayu, Visa, Ospo, Ark, Aros, Flikk, Jade, Mars, Fiona, Duke, Ivan };
// Crystal cards are mapped by offset from Explosion, so this order must follow the order of the
// cards.
enum class CE { Explosion, Heal, Power, Speed, Shield };
enum class NE { Charge, MiniCharge };
// Three card families map into this enum: one run starts at BeamSpell, one at BananaFarm_Creator
// and one at BananaTrooper_Proxy. Each run must stay contiguous and in card order, and a kind
// inserted inside one shifts the cards after it.
enum class FE {
    ArosWind,
    FionaCake,
    BeamSpell,
    Meteor,
    Dissonance,
    BananaFarm_Creator,
    TwinCannon_Creator,
    BigMage_Creator,
    BananaTrooper_Proxy,
    RipeBanana_Proxy,
    PaintSpitter_Proxy,
};
enum class ME { BananaTrooper, RipeBanana, PaintSpitter };
enum class HE { BayuBomb, FlikkTrick };
enum class PE { JadeBall, FlikkCard, PaintSpitterBall, TwinCannonBall, OspoFire };
enum class BE { BananaFarm, TwinCannon, BigMage };

/// Names a kind of entity: its type, and its id within that type.
struct EntityTypeUnion {
    // Declared before Id, which makes it the first key when kinds are compared.
    EntityType Type;
    // Meaningful only together with Type, as every enum starts again at 0.
    int Id;

    // The constructors are deliberately not explicit, so an enum value can be passed wherever a
    // kind is expected. The enum's own type selects Type: FE::Meteor becomes {Force, 3}.
    constexpr EntityTypeUnion(TE kind) : Type(EntityType::Traveler), Id(static_cast<int>(kind)) {}
    constexpr EntityTypeUnion(CE kind) : Type(EntityType::Crystal), Id(static_cast<int>(kind)) {}
    constexpr EntityTypeUnion(NE kind) : Type(EntityType::Nexus), Id(static_cast<int>(kind)) {}
    constexpr EntityTypeUnion(FE kind) : Type(EntityType::Force), Id(static_cast<int>(kind)) {}
    constexpr EntityTypeUnion(ME kind) : Type(EntityType::Minion), Id(static_cast<int>(kind)) {}
    constexpr EntityTypeUnion(HE kind) : Type(EntityType::Hazard), Id(static_cast<int>(kind)) {}
    constexpr EntityTypeUnion(PE kind) : Type(EntityType::Projectile), Id(static_cast<int>(kind)) {}
    constexpr EntityTypeUnion(BE kind) : Type(EntityType::Building), Id(static_cast<int>(kind)) {}

    /// The kind that a card launches. Throws std::out_of_range for what is not a card.
    static EntityTypeUnion FromEntityItemType(EIT eit);

    constexpr bool IsTraveler() const { return Type == EntityType::Traveler; }
    constexpr bool IsCrystal() const { return Type == EntityType::Crystal; }
    constexpr bool IsNexus() const { return Type == EntityType::Nexus; }
    constexpr bool IsForce() const { return Type == EntityType::Force; }
    constexpr bool IsMinion() const { return Type == EntityType::Minion; }
    constexpr bool IsHazard() const { return Type == EntityType::Hazard; }
    constexpr bool IsProjectile() const { return Type == EntityType::Projectile; }
    constexpr bool IsBuilding() const { return Type == EntityType::Building; }

    // Each throws std::logic_error for a kind of another type.
    TE GetTravelerEnum() const { return static_cast<TE>(IdAs(EntityType::Traveler)); }
    CE GetCrystalEnum() const { return static_cast<CE>(IdAs(EntityType::Crystal)); }
    NE GetNexusEnum() const { return static_cast<NE>(IdAs(EntityType::Nexus)); }
    FE GetForceEnum() const { return static_cast<FE>(IdAs(EntityType::Force)); }
    ME GetMinionEnum() const { return static_cast<ME>(IdAs(EntityType::Minion)); }
    HE GetHazardEnum() const { return static_cast<HE>(IdAs(EntityType::Hazard)); }
    PE GetProjectileEnum() const { return static_cast<PE>(IdAs(EntityType::Projectile)); }
    BE GetBuildingEnum() const { return static_cast<BE>(IdAs(EntityType::Building)); }

    /// For example "Yurra Traveler".
    std::string ToString() const;
    // Also supplies the equality that the pool and the factory search with. Ordering goes by type,
    // then id, so TE::Ivan {Traveler, 11} sorts before CE::Explosion {Crystal, 0}.
    auto operator<=>(const EntityTypeUnion&) const = default;

private:
    // Returns Id if the type is the expected one and throws otherwise; the typed getters all go
    // through it.
    int IdAs(EntityType expected) const;
};

std::string ToString(EntityType type);

} // namespace vexa
