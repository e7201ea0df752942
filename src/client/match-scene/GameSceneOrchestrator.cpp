/*
 * Puts one match at a time on the scene and connects its manager to the camera, the visuals, the
 * input and the overlays. InitializeGame picks a manager for the requested kind; from then on the
 * manager's events drive the scene through ready, started and ended, while OnFixedUpdate keeps the
 * manager running. The subscriptions belong to the match and are dropped with it. TurnOffAll has
 * to run before another match can be initialised.
 */
#include "client/match-scene/GameSceneOrchestrator.h"

#include "client/data/DataContext.h"
#include "client/match-scene/ToFixed.h"
#include "client/match-scene/input/GameInputManager.h"
#include "client/match-scene/managers/GameManagerMulti.h"
#include "client/match-scene/managers/GameManagerPreview.h"
#include "client/match-scene/managers/GameManagerReplay.h"
#include "client/match-scene/managers/GameManagerSingle.h"
#include "client/match-scene/overlays/ConnectionIssueDisplay.h"
#include "client/match-scene/overlays/CountdownDisplay.h"
#include "client/match-scene/overlays/GameIntroManager.h"
#include "client/match-scene/overlays/GameResultManager.h"
#include "client/match-scene/overlays/GameStateManager.h"
#include "client/match-scene/overlays/GameTimelineEventDisplay.h"
#include "client/match-scene/tutorial/DragTutorialManager.h"
#include "client/match-scene/tutorial/GameManagerTutorial.h"
#include "client/match-scene/visuals/EntityVisualManager.h"
#include "core/Errors.h"
#include "core/GameLog.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

// A tap uses just the side and the member; amplitude and direction count only for a summon and are
// converted to fixed-point values for the simulation.
GameInput PackInput(GameInputType gameInputType, GameSide side, int memberIndex, float amplitude, Vec2 direction) {
    switch (gameInputType) {
    case GameInputType::EntityTap: return GameInput::EntityTapInput(side, memberIndex);
    case GameInputType::EntitySummon:
        return GameInput::EntitySummonInput(side, memberIndex, ToFixed(amplitude), ToFixed(direction));
    }
    // Reached only by a value without a case.
    throw ArgumentOutOfRange("gameInputType");
}

} // namespace

// Members are initialised in the order the class declares them, so that order must keep each one
// after those it takes: the context after the services and the arena, the hand after the controls,
// the hints after the hand. The context already holds *this, so a component may store that
// reference in its constructor but should not call through it yet.
GameSceneOrchestrator::GameSceneOrchestrator(Node& node, MatchSceneServices services)
    : Component(node),
      _services(std::move(services)),
      _arena(node, _services.Kit),
      _context{_services.Kit, _services.Data, _services.Ground, _services.Memo, *this, _arena.GameplayCamera},
      _entityVisualManager(node.AddChild("Visuals").Add<EntityVisualManager>(_context)),
      _gameStateManager(node.AddChild("Controls").Add<GameStateManager>()),
      _gameInputManager(AddRect(_gameStateManager.GetNode(), "Hand").Add<GameInputManager>(_context)),
      _dragTutorialManager(node.AddChild("Hints").Add<DragTutorialManager>(_context, _gameInputManager)),
      _countdownDisplay(_gameStateManager.GetNode().AddChild("Clock").Add<CountdownDisplay>(_context.Kit)),
      _gameTimelineEventDisplay(_gameStateManager.GetNode().AddChild("Banner").Add<GameTimelineEventDisplay>()),
      _gameIntroManager(node.AddChild("Intro").Add<GameIntroManager>(_context)),
      _gameResultManager(node.AddChild("Result").Add<GameResultManager>(_context, _gameStateManager)),
      _connectionIssueDisplay(
          node.AddChild("Connection").Add<ConnectionIssueDisplay>(_context.Kit, _gameIntroManager.GetNode())) {
    Listen(_gameResultManager.OkButtonClicked, [this] { BackButtonTriggered.Raise(); });
}

void GameSceneOrchestrator::InitializeGame(const GameSceneInitializationArgs& args) {
    // A second call leaves the running match untouched and just logs an error.
    if (_gameManager) return GameLog::Error("Game Manager is not null");

    switch (args.GameType) {
    case GameType::Single: return InitializeSingle();
    case GameType::Multi: return InitializeMulti(args.Address, args.TicketId);
    case GameType::Replay: return InitializeReplay(args.MatchReplayEntry);
    case GameType::Preview: return InitializePreview(args.PreviewEntries);
    case GameType::Tutorial: return InitializeTutorial(args.TutorialStage);
    }
    throw ArgumentOutOfRange("GameType");
}

void GameSceneOrchestrator::InitializeComponentsForFullScreenGame() {
    StageField();
    _gameIntroManager.InitializeGameIntro();
}

// Works with or without a match. The subscriptions go first, so nothing the manager raises while
// it is cleaned up reaches the handlers here. The manager goes last, after the components have
// been turned off and the simulation pointer has been cleared.
void GameSceneOrchestrator::TurnOffAll() {
    _matchSubscriptions.Clear();
    _arena.Disable();
    _entityVisualManager.ResetLists();
    _gameInputManager.Disable();
    _dragTutorialManager.TurnOff();
    _connectionIssueDisplay.Disable();
    _countdownDisplay.Disable();
    _gameTimelineEventDisplay.Disable();
    _gameIntroManager.Disable();
    _gameStateManager.Disable();
    _gameResultManager.Disable();

    if (_gameManager) _gameManager->CleanUp();
    _gameSimulation = nullptr;
    _gameManager.reset();
}

void GameSceneOrchestrator::TogglePauseState() {
    // A cast from a null pointer gives null, so this does nothing without a match, and nothing for
    // a manager that cannot be paused.
    if (auto* pausable = dynamic_cast<IPausableManager*>(_gameManager.get())) {
        pausable->SetPauseState(!pausable->IsPaused());
    }
}

// Null before the manager reports that the game is ready, and again after TurnOffAll. Callers have
// to check the result.
GameSimulation* GameSceneOrchestrator::TryGetSimulation() const {
    if (!_gameSimulation) GameLog::Warning("Could not get GameSimulation");
    return _gameSimulation;
}

std::optional<GameSide> GameSceneOrchestrator::TryGetPlayerSide() const {
    if (_gameManager) return _gameManager->PlayerSide();

    GameLog::Warning("Could not get PlayerSide");
    return std::nullopt;
}

// Answers BOTTOM without a warning when there is no match, so the caller cannot tell that from a
// player who really is at the bottom. Use TryGetPlayerSide where the difference matters.
GameSide GameSceneOrchestrator::GetPlayerSideUnreliable() const {
    return _gameManager ? _gameManager->PlayerSide() : GameSide::BOTTOM;
}

void GameSceneOrchestrator::FlagVisualsAsReady() {
    if (_gameManager) _gameManager->VisualsAreReady();
}

void GameSceneOrchestrator::ProcessPlayerInput(GameInputType gameInputType, int memberIndex, float amplitude,
                                               Vec2 direction) {
    // A side exists only if there is a manager, so the manager needs no check of its own. Without
    // a match the input is dropped with a warning.
    if (const auto side = TryGetPlayerSide()) {
        _gameManager->ProcessInput(PackInput(gameInputType, *side, memberIndex, amplitude, direction));
    }
}

void GameSceneOrchestrator::OnFixedUpdate() {
    if (_gameManager) _gameManager->Update();
}

// The field and the intro are set up before the manager exists, so they are in place when its
// first event arrives. Each match asks for a new seed.
void GameSceneOrchestrator::InitializeSingle() {
    InitializeComponentsForFullScreenGame();
    PlayFullScreen(std::make_unique<GameManagerSingle>(_context.Data.Profile.CurrentTeam(),
                                                       _context.Data.Inventory.EntityItemInstances,
                                                       GetEngine().GetClock(), _services.NewSeed()));
}

void GameSceneOrchestrator::InitializeMulti(const std::string& address, const std::string& ticketId) {
    auto manager = std::make_unique<GameManagerMulti>(address, ticketId, _services.Network, GetEngine().GetScheduler(),
                                                      _context.Data);
    _connectionIssueDisplay.OnGameManagerInitialized(*manager);
    // Has to come before the move below, which leaves the local pointer null. A failed connection
    // makes the intro leave.
    _matchSubscriptions +=
        manager->ConnectionFailure.Subscribe([this](ConnectionFailureReason) { _gameIntroManager.Leave(); });
    PlayFullScreen(std::move(manager));
}

void GameSceneOrchestrator::InitializeReplay(const MatchReplayEntry& replay) {
    InitializeComponentsForFullScreenGame();
    PlayFullScreen(std::make_unique<GameManagerReplay>(replay, GetEngine().GetClock()));
}

// Bypasses PlayFullScreen: a preview has no intro, takes no hand of cards and shows no result, so
// only GameReady is listened to.
void GameSceneOrchestrator::InitializePreview(const std::vector<PreviewEntry>& entries) {
    auto manager = std::make_unique<GameManagerPreview>(entries, GetEngine().GetClock());
    // Keeps access to the concrete type after ownership has moved to _gameManager.
    GameManagerPreview& preview = *manager;
    _gameManager = std::move(manager);

    _arena.BackgroundWalls.PlayIdleMovement();
    _arena.SideWalls.SetState(true);
    // Subscribed before the loop is triggered, so that a GameReady raised during that call is not
    // missed.
    _matchSubscriptions += preview.GameReady.Sub([this](const GameReadyArgs& args) { OnPreviewReady(args); });
    preview.TriggerPreviewLoop();
}

void GameSceneOrchestrator::InitializeTutorial(TutorialStage stage) {
    StageField();
    _gameIntroManager.InitializeTutorialIntro(stage);
    _dragTutorialManager.Initialize(stage);

    // The tutorial is played with the player's own current team and the instances from the
    // inventory.
    const TeamSetup team =
        TeamSetup::FromTeam(_context.Data.Profile.CurrentTeam(), _context.Data.Inventory.EntityItemInstances);
    PlayFullScreen(std::make_unique<GameManagerTutorial>(stage, team, GetEngine().GetClock(), _services.NewSeed()));
    // Must follow PlayFullScreen, which sets _gameManager. The hints were prepared for the stage
    // above but become active only when the game starts.
    _matchSubscriptions += _gameManager->GameStarted.Sub([this] { _dragTutorialManager.Activate(); });
}

// Brings the scene into its state before a match: walls moving, visuals of an earlier match
// dropped, camera zoom prepared. The hand stays hidden until OnGameStarted shows it.
void GameSceneOrchestrator::StageField() {
    _arena.BackgroundWalls.PlayPreGameMovement();
    _arena.SideWalls.SetState(true);
    _gameStateManager.Initialize();
    _entityVisualManager.ResetLists();
    _arena.CameraController.InitializeZoomAnimation();
    _gameInputManager.DisableCanvas();
}

// Takes ownership of the manager and then listens to it. The handlers capture this, and their
// subscriptions are kept in _matchSubscriptions, so TurnOffAll can cut them before it destroys the
// manager.
void GameSceneOrchestrator::PlayFullScreen(std::unique_ptr<IGameManager> manager) {
    _gameManager = std::move(manager);
    _matchSubscriptions += _gameManager->GameReady.Sub([this](const GameReadyArgs& args) { OnGameReady(args); });
    _matchSubscriptions += _gameManager->GameStarted.Sub([this] { OnGameStarted(); });
    _matchSubscriptions += _gameManager->GameEnded.Sub([this](const GameEndedArgs& args) { OnGameEnded(args); });
}

void GameSceneOrchestrator::OnGameReady(const GameReadyArgs& args) {
    // Borrowed, not owned: TurnOffAll clears it before the manager is released. The components
    // below receive the same simulation or the same arguments, so they all show one match.
    _gameSimulation = &args.GameSimulation;
    _arena.CameraController.SetSideAndAnimateCamera(args);
    _gameIntroManager.SetVersusDisplayInfo(args);
    _gameInputManager.SetTeamInformation(args);
    _gameResultManager.SetPlayerNames(args);
    _entityVisualManager.SetGameSimulation(args.GameSimulation);
    _countdownDisplay.InitializeCountdownDisplay(args.GameSimulation);
    _gameTimelineEventDisplay.SetGameSimulation(args.GameSimulation);
}

// Input is accepted from here on, and the hand that StageField hid slides into view.
void GameSceneOrchestrator::OnGameStarted() {
    _gameInputManager.ListenToInput();
    _gameInputManager.EnableCanvasAndAnimateUpwards();
    _arena.BackgroundWalls.StopPreGameMovement();
    _gameIntroManager.SetGameStartedFlag();
}

// Stops the input and shows the result, but keeps the manager and the simulation, so
// TryGetSimulation still answers until TurnOffAll runs.
void GameSceneOrchestrator::OnGameEnded(const GameEndedArgs& args) {
    _gameInputManager.StopListeningToInput();
    _dragTutorialManager.TurnOff();
    _gameIntroManager.Leave();
    _gameResultManager.OnGameEnded(args);
}

// The small counterpart of OnGameReady: it sets up just the camera and the visuals, as a preview
// uses no countdown, player names or hand. The simulation pointer is replaced each time the event
// arrives.
void GameSceneOrchestrator::OnPreviewReady(const GameReadyArgs& args) {
    _gameSimulation = &args.GameSimulation;
    _arena.CameraController.SetPreviewCamera(args);
    _entityVisualManager.SetGameSimulation(args.GameSimulation);
}

} // namespace vexa
