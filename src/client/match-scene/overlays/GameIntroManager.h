#pragma once

#include "client/match-scene/MatchSceneContext.h"
#include "client/match-scene/TutorialStage.h"
#include "client/match-scene/managers/MatchEvents.h"
#include "client/match-scene/overlays/GameIntroLayout.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// Leads into a match, and tells it when the scene is ready for play.
class GameIntroManager final : public Component {
public:
    GameIntroManager(Node& node, const MatchSceneContext& context);

    /// Holds the map card until the opponent is known, and the versus card until the match has started.
    void InitializeGameIntro();

    /// Ends with a word from Yurra, which waits for a tap.
    void InitializeTutorialIntro(TutorialStage tutorialStage);

    void SetVersusDisplayInfo(const GameReadyArgs& args);
    void SetGameStartedFlag() { _gameStarted = true; }

    /// Ends an intro wherever it has come to.
    void Disable();
    /// For a match that ends, or whose connection is lost, before it has started: the intro's cards go, and so does
    /// the ground that it brought up, so that the panel that says why stands alone.
    void Leave();

private:
    void Open(std::string_view mapType, std::string_view arenaName);
    Task<> PlayGameIntro();
    Task<> PlayTutorialIntro();
    Task<> PresentMap(double curtainSeconds);
    Task<> WaitForTap();

    void ShowOnly(const Node* card);
    Animation VersusEntrance() const;

    /// These stop when the intro does.
    Tween Perform(Animation animation);
    Tween MoveGround(Tween move);

    const MatchSceneContext& _context;
    GameIntroLayout _layout;
    bool _versusInfoIsReady = false;
    bool _gameStarted = false;
    Tween _animation;
    Tween _groundMove;
    Task<> _intro;
};

} // namespace vexa
