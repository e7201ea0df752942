#pragma once

#include "client/match-scene/MatchSceneContext.h"
#include "client/match-scene/managers/MatchEvents.h"
#include "client/match-scene/overlays/GameResultLayout.h"
#include "client/match-scene/overlays/RewardComponent.h"
#include "client/toolkit/sounds/ClipType.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class GameStateManager;

/// Shows how a match ended and what it earned. A tap hurries it along.
class GameResultManager final : public Component {
public:
    GameResultManager(Node& node, const MatchSceneContext& context, GameStateManager& controls);

    Event<> OkButtonClicked;

    void SetPlayerNames(const GameReadyArgs& args);
    void OnGameEnded(const GameEndedArgs& args);
    void SkipAnimation();
    void Disable();

private:
    // Each sets its part of the screen to how it begins, and gives its part of the timetable.
    Animation Veil();
    Animation Verdict(const GameEndedArgs& args);
    Animation Rewards(const GameEndedArgs& args);
    Animation OkButton();

    Animation Sound(ClipType clip) const;

    const MatchSceneContext& _context;
    GameStateManager& _controls;
    GameResultLayout _layout;
    RewardComponent _trophyReward;
    RewardComponent _passPointReward;
    RewardComponent _currencyReward;
    Tween _resultAnimation;
};

} // namespace vexa
