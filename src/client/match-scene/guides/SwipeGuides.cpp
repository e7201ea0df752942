/*
 * Holds the aiming data of every card as one constexpr table and hands out entries by card number.
 * Small builder functions fill in what cards of a kind share, so their entries name only what sets
 * a card apart, such as look, layers, count, size or sprite. The filters at the top decide which
 * bodies turn a guide red, and are stored in the table as function pointers.
 */
#include "client/match-scene/guides/SwipeGuides.h"

#include "client/match-scene/visuals/minions/BananaTrooperVisual.h"
#include "client/match-scene/visuals/minions/PaintSpitterVisual.h"
#include "client/match-scene/visuals/minions/RipeBananaVisual.h"
#include "client/match-scene/visuals/travelers/ArkVisual.h"
#include "client/match-scene/visuals/travelers/ArosVisual.h"
#include "client/match-scene/visuals/travelers/BayuVisual.h"
#include "client/match-scene/visuals/travelers/DukeVisual.h"
#include "client/match-scene/visuals/travelers/FionaVisual.h"
#include "client/match-scene/visuals/travelers/FlikkVisual.h"
#include "client/match-scene/visuals/travelers/IvanVisual.h"
#include "client/match-scene/visuals/travelers/JadeVisual.h"
#include "client/match-scene/visuals/travelers/MarsVisual.h"
#include "client/match-scene/visuals/travelers/OspoVisual.h"
#include "client/match-scene/visuals/travelers/VisaVisual.h"
#include "client/match-scene/visuals/travelers/YurraVisual.h"
#include "client/toolkit/EnumTable.h"
#include "simulation/entities/buildings/BananaFarm.h"
#include "simulation/entities/buildings/BigMage.h"
#include "simulation/entities/buildings/TwinCannon.h"
#include "simulation/entities/forces/BeamSpell.h"
#include "simulation/entities/forces/Dissonance.h"
#include "simulation/entities/forces/MeteorSpell.h"
#include "simulation/entities/forces/MinionProxy.h"
#include "simulation/entities/minions/BananaTrooper.h"
#include "simulation/entities/minions/PaintSpitter.h"
#include "simulation/entities/minions/RipeBanana.h"

namespace vexa {
namespace {

using enum EntityLayer;

bool CanHitIfOppositeSide(const GameEntity& entity, GameSide aimingSide) {
    return entity.Side() != aimingSide;
}

// A crystal counts whichever side it is on. For the player who aims, their own crystal passes,
// their own minion does not, and all that belongs to the opponent passes.
bool CanInteractWith_Collider(const GameEntity& entity, GameSide aimingSide) {
    return entity.EntityTypeUnion.IsCrystal() || CanHitIfOppositeSide(entity, aimingSide);
}

// For cards that are aimed at no body: the predicate refuses every entity and the layer value is
// zero, so no target can turn the guide red.
constexpr GuideTargets Nothing{[](const GameEntity&, GameSide) { return false; }, EntityLayer{}};

constexpr MovingCircleBodySwipeGuide TravelerGuide(JumperLook look, EntityLayer layers = Solids) {
    return {GameEntity::DefaultTravelerSize,
            GameEntity::DefaultTravelerAttackSize,
            {CanInteractWith_Collider, layers},
            SkeletonOutcomePreview{look}};
}

// The inner guide describes a single member; the count repeats it, and MinionProxy::Offset scales
// each member's place in the formation into a distance from the nexus.
constexpr MovingCircleBodyCollectionSwipeGuide MinionGuide(int count, JumperLook look, EntityLayer layers = Solids) {
    return {count,
            MinionProxy::Offset,
            {GameEntity::DefaultMinionSize,
             GameEntity::DefaultMinionAttackSize,
             {CanInteractWith_Collider, layers},
             SkeletonOutcomePreview{look}}};
}

// With one size for both radii, the arrows are as wide as the gap between the dashed lines.
constexpr MovingCircleBodySwipeGuide CrystalGuide(CE kind) {
    return {GameEntity::DefaultCrystalSize, GameEntity::DefaultCrystalSize, Nothing, CrystalOutcomePreview{kind}};
}

constexpr MovingCircleBodySwipeGuide BuildingGuide(F64 size, std::string_view sprite) {
    return {size, size, Nothing, BuildingOutcomePreview{sprite}};
}

/// In the order of `EIT`.
constexpr SwipeGuide EntitySwipeGuides[] = {
    MovingCircleBodySwipeGuide{F64::Zero, F64::Zero, Nothing, HitCircleOutcomePreview{F64::One}},

    TravelerGuide(YurraVisual::Look, Solids | Projectiles),
    TravelerGuide(BayuVisual::Look),
    TravelerGuide(VisaVisual::Look),
    TravelerGuide(OspoVisual::Look),
    TravelerGuide(ArkVisual::Look, Solids | Projectiles),
    TravelerGuide(ArosVisual::Look),
    TravelerGuide(FlikkVisual::Look),
    TravelerGuide(JadeVisual::Look),
    TravelerGuide(MarsVisual::Look),
    TravelerGuide(FionaVisual::Look, Solids | Projectiles),
    TravelerGuide(DukeVisual::Look),
    TravelerGuide(IvanVisual::Look),

    CrystalGuide(CE::Explosion),
    CrystalGuide(CE::Heal),
    CrystalGuide(CE::Power),
    CrystalGuide(CE::Speed),
    CrystalGuide(CE::Shield),

    MinionGuide(BananaTrooper::MinionCount, BananaTrooperVisual::Look),
    MinionGuide(RipeBanana::MinionCount, RipeBananaVisual::Look, Nexuses),
    MinionGuide(PaintSpitter::MinionCount, PaintSpitterVisual::Look),

    ExtendingLineSwipeGuide{BeamSpell::BeamWidth, {CanHitIfOppositeSide, BeamSpell::BeamCollisionLayer}},
    MovingCircleBodySwipeGuide{MeteorSpell::MeteorRadius,
                               MeteorSpell::MeteorRadius,
                               {CanHitIfOppositeSide, Units | Nexuses},
                               HitCircleOutcomePreview{MeteorSpell::ExplosionRadius}},
    SectorSwipeGuide{Dissonance::ArcLength,
                     Dissonance::StripHeight,
                     Dissonance::StripLength,
                     Dissonance::StripCount,
                     {CanHitIfOppositeSide, Dissonance::DissonanceCollisionLayer}},

    BuildingGuide(BananaFarm::Size, "BananaFarm"),
    BuildingGuide(TwinCannon::Size, "TwinCannon"),
    BuildingGuide(BigMage::Size, "BigMage"),
};

// Values count from 0, so the 27 entries here mean that LastCard is 26. Only the count is checked:
// two entries in each other's places would still compile and swap the guides of their cards, so a
// new entry must go at the position of its EIT value.
static_assert(std::size(EntitySwipeGuides) == static_cast<size_t>(LastCard) + 1, "Every card needs a guide");

} // namespace

const SwipeGuide& SwipeGuides::GetGuide(EIT eit) {
    return EntryFor(EntitySwipeGuides, eit, "eit");
}

} // namespace vexa
