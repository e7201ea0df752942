/*
 * Moves the game between the home menu and the match by reacting to events of the menu, the match
 * scene, the matchmaker and the engine's focus. OnStart picks the first screen from the tutorial's
 * progress and from a match that was still open at login. A networked match needs two things that
 * may come in either order, a staged scene and a ready server; _sceneState and _readyServer record
 * them, and JoinMatchOnceStaged starts the match when both are there.
 */
#include "client/app/Coordinator.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuOrchestrator.h"
#include "client/home-menu/stats/GameplayPreviewDisplay.h"
#include "client/match-scene/GameSceneOrchestrator.h"
#include "client/toolkit/EnumTable.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/overlays/GroundDesignManager.h"
#include "client/toolkit/overlays/MemoDisplay.h"
#include "core/Errors.h"
#include "core/GameLog.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/Engine.h"

#include <utility>

namespace vexa {
namespace {

using MatchArgs = GameSceneInitializationArgs;

constexpr std::array StepNames{"None",
                               "Creating Ticket",
                               "Searching For Match",
                               "Server Is Deploying",
                               "Server Is Ready",
                               "Create Ticket Failed",
                               "Match Find Failed"};

} // namespace

// The events are subscribed to here and the first screen is chosen only in OnStart, so a search
// resumed there already has its listener.
Coordinator::Coordinator(Node& node, Parts parts) : Component(node), _parts(parts) {
    HomeMenuOrchestrator& menu = parts.HomeMenu;
    Listen(menu.SinglePlayerGameTriggered, [this] { PlayBehindGround(MatchArgs::Single()); });
    Listen(menu.MultiPlayerGameTriggered, [this] { OnMultiPlayerGameTriggered(); });
    Listen(menu.MatchReplayTriggered,
           [this](const MatchReplayEntry& replay) { PlayBehindGround(MatchArgs::Replay(replay)); });
    Listen(menu.PreviewFocused, [this](std::span<const PreviewEntry> entries) { OnPreviewFocused(entries); });
    Listen(menu.PreviewUnfocused, [this] { OnPreviewUnfocused(); });
    Listen(parts.GameScene.BackButtonTriggered, [this] { OnGameSceneBackButtonTriggered(); });
    Listen(parts.Data.Matchmaker.MatchmakingStateUpdated,
           [this](const MatchmakingState& state) { OnMatchmakingStateUpdated(state); });
    Listen(GetEngine().FocusChanged, [this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void Coordinator::OnStart() {
    switch (_parts.Kit.TutorialStateManager.GetTutorialState()) {
    case TutorialState::PartOne: return PlayTutorial();
    // Between tutorial parts the player lands on the play screen, and the next part starts when
    // they ask for a multiplayer game.
    case TutorialState::PartTwo:
    case TutorialState::PartThree: return ShowPlayScreen(false);
    case TutorialState::Completed: return ResumeWhereLeft();
    }
    throw ArgumentOutOfRange("tutorialState");
}

// LoginMatch gives three cases: no ticket means no open match, a ticket alone means a search still
// going on, and a ticket with an assignment means a match to rejoin.
void Coordinator::ResumeWhereLeft() {
    const auto& [ticketId, assignment] = _parts.Data.LoginMatch;
    if (ticketId.empty()) {
        ShowPlayScreen(true);
    } else if (assignment.empty()) {
        // _sceneState is left at its initial HomeMenu, which RaiseCurtain needs when the resumed
        // search finds a server.
        _parts.Data.Matchmaker.FindMatchWithTicket(ticketId);
        _parts.HomeMenu.StartFromMatchmakingScreen();
        _parts.GameScene.TurnOffAll();
    } else {
        // Rejoining skips the curtain, but still stages before it starts the match.
        StageNetworkedMatch();
        _parts.GameScene.InitializeGame(MatchArgs::Multi(ticketId, assignment));
    }
}

void Coordinator::ShowPlayScreen(bool withConstruction) {
    _parts.HomeMenu.StartFromPlayScreen(withConstruction);
    _parts.GameScene.TurnOffAll();
    _sceneState = SceneState::HomeMenu;
}

void Coordinator::PlayTutorial() {
    _isTutorialMatch = true;
    _parts.HomeMenu.TurnOff();
    _parts.GameScene.InitializeGame(MatchArgs::Tutorial(_parts.Kit.TutorialStateManager.GetTutorialState()));
    _sceneState = SceneState::Game;
}

void Coordinator::PlayBehindGround(const MatchArgs& args) {
    // Cleared for every match that is not a tutorial, as the back button reads it to decide
    // whether the tutorial moves on.
    _isTutorialMatch = false;
    _parts.HomeMenu.TurnOff();
    _parts.Ground.SetTopPosition();
    _parts.GameScene.InitializeGame(args);
    _sceneState = SceneState::Game;
}

void Coordinator::StageNetworkedMatch() {
    _isTutorialMatch = false;
    _parts.HomeMenu.TurnOff();
    _parts.GameScene.InitializeComponentsForFullScreenGame();
    _sceneState = SceneState::Game;
}

void Coordinator::OnMultiPlayerGameTriggered() {
    // Until the tutorial is completed, the multiplayer button starts its current part and no
    // ticket is created.
    if (_parts.Kit.TutorialStateManager.GetTutorialState() != TutorialState::Completed) return PlayTutorial();

    _parts.Data.Matchmaker.CreateTicketAndFindMatch();
    _parts.HomeMenu.CanvasTransitionProxy(BotCanvas::Matchmaking, false);
}

void Coordinator::OnGameSceneBackButtonTriggered() {
    // Only a tutorial match moves the tutorial on: a training match or a replay watched halfway through the
    // tutorial would otherwise skip a part that was never played.
    if (std::exchange(_isTutorialMatch, false)) {
        TutorialStateManager& tutorial = _parts.Kit.TutorialStateManager;
        tutorial.Increment();
        if (tutorial.GetTutorialState() == TutorialState::Completed) {
            // Told to the services at once: a game that is killed now may leave a damaged settings file behind.
            _parts.Data.Profile.MarkTutorialFinished();
            _parts.Data.Tasks.Start(_parts.Data.Updater.UpdateProfileAndInventoryIfNeeded());
        }
    }
    ShowPlayScreen(false);
}

void Coordinator::OnPreviewFocused(std::span<const PreviewEntry> entries) {
    // A preview plays inside the menu, so _sceneState stays HomeMenu and only
    // _isGameplayPreviewPlaying tells that the match scene is in use.
    if (_sceneState != SceneState::HomeMenu) return GameLog::Error("Must be in HomeMenu. Returning");
    if (_isGameplayPreviewPlaying) return GameLog::Error("GamePlayPreview is already playing. Returning");

    _isGameplayPreviewPlaying = true;
    const GameplayPreviewDisplay& window = *_parts.HomeMenu.Context().Screens.GameplayPreview;
    const glm::ivec2 size = window.CalculateTextureSize();
    // The window gets its texture, made in the size it asks for, before the preview match is
    // started.
    window.ApplyImage(_parts.GameScene.PreviewTexture().Initialize(size.x, size.y));
    _parts.GameScene.InitializeGame(MatchArgs::Preview({entries.begin(), entries.end()}));
}

void Coordinator::OnPreviewUnfocused() {
    if (!_isGameplayPreviewPlaying) return GameLog::Error("GamePlayPreview is not playing. Returning");

    _isGameplayPreviewPlaying = false;
    _parts.GameScene.PreviewTexture().Disable();
    _parts.GameScene.TurnOffAll();
}

void Coordinator::OnFocusChanged(bool hasFocus) {
    // Only losing focus on the home menu starts an update; getting it back, or losing it in a
    // match or during the curtain, does nothing.
    if (hasFocus || _sceneState != SceneState::HomeMenu) return;
    _parts.Data.Tasks.Start(_parts.Data.Updater.UpdateProfileAndInventoryIfNeeded());
}

void Coordinator::OnMatchmakingStateUpdated(const MatchmakingState& state) {
    GameLog::Info("MatchmakingStateUpdated: {}", EntryFor(StepNames, state.MatchmakingStep, "matchmakingState"));
    switch (state.MatchmakingStep) {
    // The curtain goes up while the server is still being deployed, so that the move and the wait
    // overlap. Steps without a case here are only logged.
    case MatchmakingStep::ServerIsDeploying: return RaiseCurtain();
    case MatchmakingStep::ServerIsReady: return OnServerIsReady(state);
    case MatchmakingStep::CreateTicketFailed: return OnMatchmakingFailed("The search did not start. Try again.");
    case MatchmakingStep::MatchFindFailed: return OnMatchmakingFailed("No match was found. Try again.");
    default: return;
    }
}

void Coordinator::RaiseCurtain() {
    // Makes repeated calls harmless: deploying and ready both ask for the curtain, and the second
    // finds the state already changed.
    if (_sceneState != SceneState::HomeMenu) return;

    _sceneState = SceneState::HomeToGameTransition;
    _curtain = _parts.Ground.MoveUpwardOffScreen([this] {
        // Staging sets the state to Game, without which the join on the next line would return at
        // once.
        StageNetworkedMatch();
        JoinMatchOnceStaged();
    });
}

void Coordinator::OnServerIsReady(const MatchmakingState& state) {
    if (_sceneState == SceneState::GameToHomeTransition) return GameLog::Error("This branch should not be accessed");

    // Stored before the curtain is asked for, so whichever of the two joins below comes last finds
    // it. If the curtain is still moving, the join here returns and the curtain's callback starts
    // the match; if the scene is already staged, RaiseCurtain returns and the join here starts it.
    _readyServer = state;
    RaiseCurtain();
    JoinMatchOnceStaged();
}

// Staging resets the field, so it must come before the match that fills it.
void Coordinator::JoinMatchOnceStaged() {
    if (_sceneState != SceneState::Game || !_readyServer) return;

    // Emptied before the match starts, so one ready server starts one match.
    const MatchmakingState server = *std::exchange(_readyServer, std::nullopt);
    _parts.GameScene.InitializeGame(MatchArgs::Multi(server.TicketId, server.Assignment));
}

void Coordinator::OnMatchmakingFailed(std::string_view toast) {
    // Stopped first, so that a curtain still moving does not stage a match over the menu that is
    // about to return. The stored server goes too, or the next curtain would join the failed
    // search's match.
    _curtain.Stop();
    _readyServer.reset();

    _parts.Memo.SetMemo(toast);
    _parts.GameScene.TurnOffAll();
    _parts.HomeMenu.StartFromPlayScreen(false);
    _sceneState = SceneState::HomeMenu;
}

} // namespace vexa
