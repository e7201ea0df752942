#pragma once

#include "client/match-scene/GameSceneInitializationArgs.h"
#include "client/match-scene/MatchSceneContext.h"
#include "client/match-scene/arena/Arena.h"
#include "client/match-scene/managers/IGameManager.h"

#include <functional>
#include <memory>

namespace vexa {

class ConnectionIssueDisplay;
class CountdownDisplay;
class DragTutorialManager;
class EntityVisualManager;
class GameInputManager;
class GameIntroManager;
class GameResultManager;
class GameStateManager;
class GameTimelineEventDisplay;
class INetwork;

/// What the match scene needs from the rest of the client. All of it must outlive the scene's use.
struct MatchSceneServices {
    Toolkit& Kit;
    DataContext& Data;
    GroundDesignManager& Ground;
    MemoDisplay& Memo;
    INetwork& Network;

    /// Asked once for every training or tutorial match.
    std::function<uint32_t()> NewSeed;
};

/// Builds the match scene below its node, and starts, steps and ends one match at a time. It starts switched off.
class GameSceneOrchestrator final : public Component, public ICurrentMatch {
public:
    GameSceneOrchestrator(Node& node, MatchSceneServices services);

    /// The player has confirmed the result; time for `TurnOffAll`.
    Event<> BackButtonTriggered;

    /// Refused while there is a match. For a networked one, call `InitializeComponentsForFullScreenGame` first.
    void InitializeGame(const GameSceneInitializationArgs& args);

    /// Starts the intro, which waits for the match.
    void InitializeComponentsForFullScreenGame();

    /// Ends whatever runs and hides the scene. Not to be called from within a tick.
    void TurnOffAll();

    /// For development; only local matches can be paused.
    void TogglePauseState();

    /// None between matches.
    IGameManager* GameManager() const { return _gameManager.get(); }

    PreviewRenderTextureManager& PreviewTexture() { return _arena.PreviewTexture; }
    const MatchSceneContext& Context() const { return _context; }

    GameSimulation* TryGetSimulation() const override;
    std::optional<GameSide> TryGetPlayerSide() const override;
    GameSide GetPlayerSideUnreliable() const override;
    void FlagVisualsAsReady() override;
    void ProcessPlayerInput(GameInputType gameInputType, int memberIndex, float amplitude, Vec2 direction) override;
    void ScreenShakeProxy(float magnitude) override { _arena.ScreenShake.Shake(magnitude); }
    void BackgroundWallOutJumpProxy(int magnitude) override { _arena.BackgroundWalls.OutJump(magnitude); }

private:
    void OnFixedUpdate() override;

    void InitializeSingle();
    void InitializeMulti(const std::string& address, const std::string& ticketId);
    void InitializeReplay(const MatchReplayEntry& replay);
    void InitializePreview(const std::vector<PreviewEntry>& entries);
    void InitializeTutorial(TutorialStage stage);

    void StageField();
    void PlayFullScreen(std::unique_ptr<IGameManager> manager);
    void OnGameReady(const GameReadyArgs& args);
    void OnGameStarted();
    void OnGameEnded(const GameEndedArgs& args);
    void OnPreviewReady(const GameReadyArgs& args);

    MatchSceneServices _services;
    Arena _arena;
    MatchSceneContext _context;

    EntityVisualManager& _entityVisualManager;
    GameStateManager& _gameStateManager;
    GameInputManager& _gameInputManager;
    DragTutorialManager& _dragTutorialManager;
    CountdownDisplay& _countdownDisplay;
    GameTimelineEventDisplay& _gameTimelineEventDisplay;
    GameIntroManager& _gameIntroManager;
    GameResultManager& _gameResultManager;
    ConnectionIssueDisplay& _connectionIssueDisplay;

    std::unique_ptr<IGameManager> _gameManager;
    GameSimulation* _gameSimulation = nullptr;
    Subscriptions _matchSubscriptions;
};

} // namespace vexa
