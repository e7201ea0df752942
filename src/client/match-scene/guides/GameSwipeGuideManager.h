#pragma once

#include "client/match-scene/guides/Swipe.h"
#include "simulation/fixed/F64.h"

#include <memory>
#include <vector>

namespace vexa {

class EntityRep;
class ICurrentMatch;
struct Toolkit;

/// All that the field shows of a drag: the line to the finger, the cost, and the card's guide.
class GameSwipeGuideManager {
public:
    GameSwipeGuideManager(Toolkit& kit, const ICurrentMatch& match);
    ~GameSwipeGuideManager();

    /// For every frame of a drag that could launch the card.
    void UpdateSwipeGuide(const EntityRep& rep, const Swipe& swipe, Vec2 labelPosition, F64 currentElixir);

    /// Ends the drag. The guide of a card that is launched stays until its entity appears, which over a network
    /// takes a moment.
    void Release(bool isLaunched);

    /// A drag that could launch the card is under way.
    bool IsAiming() const { return _fingerMarks != nullptr; }

    /// Clears the field, in mid-drag too.
    void Disable();

private:
    struct FingerMarks;
    struct CardGuide;

    Toolkit& _kit;
    const ICurrentMatch& _match;
    std::unique_ptr<FingerMarks> _fingerMarks;
    std::unique_ptr<CardGuide> _currentGuide;

    /// A stopped one shows nothing, and stays here until its card is launched again.
    std::vector<std::unique_ptr<CardGuide>> _launchedGuides;
};

} // namespace vexa
