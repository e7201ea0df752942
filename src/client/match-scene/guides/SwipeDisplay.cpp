/*
 * Turns a card into the display that aims it, and holds what the displays share: the nexus
 * position of the aiming side, the filter of bodies that count as hits, and the layers to look in.
 * Create looks up the card's guide, and the DisplayOf overload for its type builds the display,
 * which then queries the simulation with these three on each update.
 */
#include "client/match-scene/guides/SwipeDisplay.h"

#include "client/match-scene/guides/ExtendingLineSwipeDisplay.h"
#include "client/match-scene/guides/MovingCircleBodySwipeDisplay.h"
#include "client/match-scene/guides/SectorSwipeDisplay.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "simulation/GameSimulation.h"

namespace vexa {
namespace {

using Display = std::unique_ptr<SwipeDisplay>;

Display DisplayOf(const MovingCircleBodySwipeGuide& guide, GuideEffects& effects) {
    // A lone body becomes a group of one with no offset. The group is a temporary that ends with
    // this statement, so the display has to keep its own copy of the guide.
    return std::make_unique<MovingCircleBodySwipeDisplay>(MovingCircleBodyCollectionSwipeGuide{1, F64::Zero, guide},
                                                          effects);
}

Display DisplayOf(const MovingCircleBodyCollectionSwipeGuide& guide, GuideEffects& effects) {
    return std::make_unique<MovingCircleBodySwipeDisplay>(guide, effects);
}

Display DisplayOf(const ExtendingLineSwipeGuide& guide, GuideEffects& effects) {
    return std::make_unique<ExtendingLineSwipeDisplay>(guide, effects);
}

Display DisplayOf(const SectorSwipeGuide& guide, GuideEffects& effects) {
    return std::make_unique<SectorSwipeDisplay>(guide, effects);
}

} // namespace

Display SwipeDisplay::Create(EIT card, GuideEffects& effects) {
    return std::visit([&effects](const auto& guide) { return DisplayOf(guide, effects); }, SwipeGuides::GetGuide(card));
}

// The filter captures the targets and the side by value, as it is kept for later casts, when the
// parameters may be gone.
SwipeDisplay::SwipeDisplay(const GuideTargets& targets, GameSide side)
    : _nexusPosition(GameEntity::MainNexusPosition(side)),
      _canHit([targets, side](const GameEntity& entity) { return targets.CanHitBody(entity, side); }),
      _targetLayers(targets.TargetLayers) {}

// Sets the colour both ways, as the line is kept between updates and must turn back to white when
// the aim moves off a target.
void SwipeDisplay::ShowHit(PatternedLineEffect& line, bool willHit) {
    willHit ? line.SetRed() : line.SetWhite();
}

bool SwipeDisplay::HasTargetIn(GameSimulation& simulation, F64Vec2 center, F64Vec2 size, F64 angle) const {
    BodyCast targets = simulation.TargetBodies().SampleRotRectCast(center, size, angle, _canHit, _targetLayers);
    return targets.begin() != targets.end();
}

} // namespace vexa
