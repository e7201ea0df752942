/*
 * Keeps the effects of a drag in step with the finger. Updates build the finger marks and the
 * card's guide on first need and then move them; a release drops the marks and either drops the
 * guide or parks it in the launched list until its card reports an activation. Only the current
 * guide is updated, so a parked one stays as it was last drawn.
 */
#include "client/match-scene/guides/GameSwipeGuideManager.h"

#include "client/match-scene/ICurrentMatch.h"
#include "client/match-scene/guides/ElixirCostHelperDisplay.h"
#include "client/match-scene/guides/SwipeDisplay.h"
#include "client/match-scene/guides/TouchSwipeLineDisplay.h"
#include "simulation/teams/EntityRep.h"

namespace vexa {
namespace {

template <class Piece>
void Remove(std::unique_ptr<Piece>& piece) {
    // Destroying the piece alone would not stop its effects, so that comes first; an empty pointer
    // is let through.
    if (piece) piece->Effects.ForceStop();
    piece.reset();
}

} // namespace

struct GameSwipeGuideManager::FingerMarks {
    FingerMarks(Toolkit& kit, GameSide side) : Effects(kit, side) {}

    // Must stay above Line and Cost, whose initialisers take it: members are built in declaration
    // order.
    GuideEffects Effects;
    TouchSwipeLineDisplay Line{Effects};
    ElixirCostHelperDisplay Cost{Effects};
};

struct GameSwipeGuideManager::CardGuide {
    CardGuide(Toolkit& kit, GameSide side, const EntityRep& rep) : Rep(rep), Effects(kit, side) {}

    const EntityRep& Rep;
    GuideEffects Effects;
    std::unique_ptr<SwipeDisplay> Display = SwipeDisplay::Create(Rep.EntityItemType, Effects);
    Subscription Activation;
};

GameSwipeGuideManager::GameSwipeGuideManager(Toolkit& kit, const ICurrentMatch& match) : _kit(kit), _match(match) {}

GameSwipeGuideManager::~GameSwipeGuideManager() = default;

void GameSwipeGuideManager::UpdateSwipeGuide(const EntityRep& rep, const Swipe& swipe, Vec2 labelPosition,
                                             F64 currentElixir) {
    const GameSide side = _match.GetPlayerSideUnreliable();
    if (_currentGuide && &_currentGuide->Rep != &rep) Remove(_currentGuide);
    if (!_currentGuide) _currentGuide = std::make_unique<CardGuide>(_kit, side, rep);
    if (!_fingerMarks) _fingerMarks = std::make_unique<FingerMarks>(_kit, side);

    if (GameSimulation* simulation = _match.TryGetSimulation()) {
        _currentGuide->Display->UpdateDisplay(*simulation, swipe.InputVector());
    }
    _fingerMarks->Line.SetPositions(swipe.Origin, swipe.Finger);
    // Elixir is floored, so that 4.9 reads as 4 and does not seem to pay for a cost of 5.
    _fingerMarks->Cost.UpdateText(F64::FloorToInt(currentElixir), F64::RoundToInt(rep.ElixirCost), labelPosition);
}

void GameSwipeGuideManager::Release(bool isLaunched) {
    Remove(_fingerMarks);
    if (!isLaunched || !_currentGuide) return Remove(_currentGuide);

    CardGuide& guide = *_currentGuide;
    for (auto& earlier : _launchedGuides) {
        if (&earlier->Rep == &guide.Rep) Remove(earlier);
    }
    // Remove leaves null pointers behind, and the loop above dereferences each entry, so they must
    // be gone before the next launch.
    std::erase(_launchedGuides, nullptr);

    // The callback refers to the heap object, which stays put when its unique_ptr moves into the
    // list. It stops the effects but leaves the guide in place, as erasing it would destroy the
    // subscription during its own call.
    guide.Activation = guide.Rep.Activated.Subscribe([&guide] { guide.Effects.ForceStop(); });
    _launchedGuides.push_back(std::move(_currentGuide));
}

void GameSwipeGuideManager::Disable() {
    Release(false);
    for (auto& guide : _launchedGuides) Remove(guide);
    _launchedGuides.clear();
}

} // namespace vexa
