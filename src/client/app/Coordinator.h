/*
 * Declares the component that owns the switch between menu and match. It holds references to both
 * sides and a few flags: the scene state says which side is in front, and the others tell what
 * kind of match is running and what a networked match still waits for.
 */
#pragma once

#include "client/data/matchmaking/MatchmakingState.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

#include <optional>
#include <span>

namespace vexa {

class GameSceneOrchestrator;
class GroundDesignManager;
class HomeMenuOrchestrator;
class MemoDisplay;
struct DataContext;
struct GameSceneInitializationArgs;
struct PreviewEntry;
struct Toolkit;

// HomeToGameTransition lasts from the start of the curtain's move until the match is staged or the
// search fails.
enum class SceneState { HomeMenu, HomeToGameTransition, GameToHomeTransition, Game };

/// Switches between the home menu and the match, which know nothing of each other.
class Coordinator final : public Component {
public:
    // References only, so everything named here must outlive the coordinator.
    struct Parts {
        Toolkit& Kit;
        DataContext& Data;
        HomeMenuOrchestrator& HomeMenu;
        GameSceneOrchestrator& GameScene;
        GroundDesignManager& Ground;
        MemoDisplay& Memo;
    };

    Coordinator(Node& node, Parts parts);

    SceneState CurrentSceneState() const { return _sceneState; }
    bool IsGameplayPreviewPlaying() const { return _isGameplayPreviewPlaying; }

    HomeMenuOrchestrator& HomeMenu() const { return _parts.HomeMenu; }
    GameSceneOrchestrator& GameScene() const { return _parts.GameScene; }

private:
    void OnStart() override;

    void ResumeWhereLeft();
    void ShowPlayScreen(bool withConstruction);
    void PlayTutorial();
    void PlayBehindGround(const GameSceneInitializationArgs& args);
    void StageNetworkedMatch();

    void OnMultiPlayerGameTriggered();
    void OnGameSceneBackButtonTriggered();
    void OnPreviewFocused(std::span<const PreviewEntry> entries);
    void OnPreviewUnfocused();
    void OnFocusChanged(bool hasFocus);

    void OnMatchmakingStateUpdated(const MatchmakingState& state);
    void RaiseCurtain();
    void OnServerIsReady(const MatchmakingState& state);
    void JoinMatchOnceStaged();
    void OnMatchmakingFailed(std::string_view toast);

    Parts _parts;
    SceneState _sceneState = SceneState::HomeMenu;
    // Kept apart from _sceneState, which stays HomeMenu during a preview.
    bool _isGameplayPreviewPlaying = false;
    // True from the start of a tutorial match until the back button is handled or another kind of
    // match starts.
    bool _isTutorialMatch = false;
    // Kept so that a failed search can stop the move.
    Tween _curtain;
    /// A server that became ready before the curtain was up.
    std::optional<MatchmakingState> _readyServer;
};

} // namespace vexa
