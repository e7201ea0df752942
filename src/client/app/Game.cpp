#include "client/app/Game.h"

#include "client/app/BootMessageDisplay.h"
#include "client/app/BootMessageLayout.h"
#include "client/app/Coordinator.h"
#include "client/app/DataFolder.h"
#include "client/data/DataManager.h"
#include "client/home-menu/HomeMenuOrchestrator.h"
#include "client/match-scene/GameSceneOrchestrator.h"
#include "client/toolkit/overlays/GroundDesignManager.h"
#include "client/toolkit/overlays/MemoDisplay.h"
#include "core/GameLog.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/scene/Scene.h"

#include <fmt/core.h>

#include <climits>
#include <functional>
#include <utility>

namespace vexa {
namespace {

DataSettings DataSettingsOf(const Configuration& config) {
    DataSettings settings = config.Data;
    if (settings.CommunicatorDomain.empty()) settings.CommunicatorDomain = config.Server;
    return settings;
}

/// What the player must hear when the menu first opens; empty if nothing.
constexpr std::string_view MatchEndedForNothing = "A match ended for nothing";

NoticeWord FirstWordFor(const InstallationSignIn& signIn, const DataContext& data) {
    constexpr std::string_view NewStart = "A new start on this device";
    const auto history = data.Authentication.FormerPlayerHistory();
    const std::string kept = history && !history->empty() ? history->string() : "";
    if (const auto& copy = signIn.DamagedSecretCopy()) {
        std::string text = fmt::format("This device's sign-in file was damaged, so the game has started you as a new "
                                       "player. The old file is kept as {}.",
                                       copy->string());
        if (!kept.empty()) text += fmt::format(" Your old match history is kept as {}.", kept);
        return {std::string(NewStart), text};
    }
    if (!history) {
        if (data.Profile.UntoldMatchesEndedForNothing() == 0) return {};
        return {std::string(MatchEndedForNothing),
                "Your match ended for nothing while you were away, so nobody won or lost trophies."};
    }
    if (DataManager::ShowsPlayBeyondTheTutorial(data)) {
        // Somebody who has played is no new player: the services know them again, and it is the player of the runs
        // in between who is gone.
        std::string text = "You are back as the player you were before on this device. The new player that the "
                           "game's services made for you in between is gone";
        text += kept.empty() ? "." : fmt::format(", and its match history is kept as {}.", kept);
        return {"Welcome back", text};
    }
    std::string text = "The game's services no longer know the player you were on this device (their store of players "
                       "was deleted or replaced), so they have started you as a new player.";
    if (!kept.empty()) text += fmt::format(" Your old match history is kept as {}.", kept);
    return {std::string(NewStart), text};
}

/// Asks once a frame whether the services have stopped for good, and tells once when they have.
class ServicesWatch final : public Component {
public:
    ServicesWatch(Node& node, std::function<bool()> haveStopped, std::function<void()> onStopped)
        : Component(node), _haveStopped(std::move(haveStopped)), _onStopped(std::move(onStopped)) {}

private:
    void OnUpdate() override {
        if (!_onStopped || !_haveStopped()) return;
        // Telling ends this watch too.
        std::exchange(_onStopped, nullptr)();
    }

    std::function<bool()> _haveStopped;
    std::function<void()> _onStopped;
};

Task<> NoteFirstScreen(Scheduler& scheduler) {
    // The coordinator has chosen a screen by the end of the next frame at the latest.
    co_await scheduler.NextFrame();
    co_await scheduler.NextFrame();
    GameLog::Info("{}", Game::FirstScreenNote);
}

} // namespace

Game::Game(Engine& engine, IHttpClient& http, INetwork& network, const Configuration& config, BootServices services)
    : _engine(engine),
      _network(network),
      _settings(config.Data.DataDirectory / "settings.json"),
      _backend(http, config.Server),
      _signIn(config.Data.DataDirectory / "sign-in.secret"),
      _data(engine.GetScheduler(), _backend, _signIn, http, DataSettingsOf(config)),
      _kit(engine, _settings) {
    _kit.HyperLinker.URLs = config.Links;
    if (services.HaveStopped) {
        _engine.Root()
            .AddChild("ServicesWatch")
            .Add<ServicesWatch>(services.HaveStopped, [this, sentence = vexa::SayServicesStopped(services)] {
                SayServicesStopped(sentence);
            });
    }
    LoadBootScene(std::move(services));
}

// The screens' tasks and a running match use our members, so they end first.
Game::~Game() {
    if (_coordinator) _coordinator->GameScene().TurnOffAll();
    _engine.Root().DestroyChildren();
    // A task that a screen holds itself ends only when the screen is freed.
    _engine.GetScene().EndFrame();
}

Task<> Game::Save() {
    if (_coordinator) co_await _data.Updater.UpdateProfileAndInventoryIfNeeded();
}

void Game::CatchUpTutorial() {
    // The tutorial's progress is kept on this device, and is lost with a damaged settings file; a player whose own
    // data shows that it is behind them is not sent through it again. A tutorial finished before the services kept
    // a note of it is told to them now.
    TutorialStateManager& tutorial = _kit.TutorialStateManager;
    if (tutorial.GetTutorialState() == TutorialState::Completed) {
        if (!_data.Profile.HasFinishedTutorial()) _data.Profile.MarkTutorialFinished();
        return;
    }
    if (!DataManager::ShowsPlayBeyondTheTutorial(_data)) return;
    GameLog::Info("The player has played beyond the tutorial, which this device had not kept");
    tutorial.SetTutorialState(TutorialState::Completed);
}

void Game::SayServicesStopped(const std::string& sentence) {
    GameLog::Info("The game's services have stopped; the game ends its screens and says so");
    // A match, a search or the boot would wait for ever on services that no longer answer.
    if (_coordinator) _coordinator->GameScene().TurnOffAll();
    _coordinator = nullptr;
    _data.Tasks.CancelAll();
    _engine.Root().DestroyChildren();
    const BootMessageLayout layout = BuildBootMessageLayout(_engine.Root().AddChild("Stopped"));
    layout.BootStateText.SetText(std::string(ServicesStoppedState));
    ShowErrorMessage(layout, sentence);
}

void Game::LoadBootScene(BootServices services) {
    Node& scene = _engine.Root().AddChild("Boot");
    auto& booter = scene.Add<Booter>(_kit, _data, std::move(services));
    scene.Add<BootMessageDisplay>(booter);
    booter.Finished.Subscribe([this, &scene] { LoadGameScene(scene); }).Detach();
}

void Game::LoadGameScene(Node& bootScene) {
    // Of the player as the services sent them, before this device adds what it knows.
    NoticeWord firstWord = FirstWordFor(_signIn, _data);
    CatchUpTutorial();
    Node& scene = _engine.Root().AddChild("Game");
    try {
        auto& ground = scene.AddChild("Ground").Add<GroundDesignManager>();
        auto& memo = scene.AddChild("Toasts").Add<MemoDisplay>();
        const auto newSeed = [this] { return static_cast<uint32_t>(_engine.GetDice().Roll(1, INT_MAX)); };
        auto& match = scene.AddChild("Match").Add<GameSceneOrchestrator>(
            MatchSceneServices{_kit, _data, ground, memo, _network, newSeed});
        // A word that waits behind another is said at a later start.
        const bool tellsOfEndedMatch = firstWord.Heading == MatchEndedForNothing;
        auto& menu = scene.AddChild("Menu").Add<HomeMenuOrchestrator>(
            HomeMenuServices{_kit, _data, ground, memo, std::move(firstWord)});
        menu.FirstWordSaid
            .Subscribe([this, tellsOfEndedMatch] {
                _signIn.ForgetDamagedSecret();
                _data.Authentication.ForgetFormerPlayer();
                if (!tellsOfEndedMatch) return;
                // Told to the services at once, so that neither a game killed later nor another device says it again.
                _data.Profile.MarkMatchesEndedForNothingTold();
                _data.Tasks.Start(_data.Updater.UpdateProfileAndInventoryIfNeeded());
            })
            .Detach();
        _coordinator = &scene.Add<Coordinator>(Coordinator::Parts{_kit, _data, menu, match, ground, memo});
    } catch (...) {
        // The boot screen stays, to say what went wrong.
        scene.Destroy();
        throw;
    }
    bootScene.Destroy();
    _data.Tasks.Start(NoteFirstScreen(_engine.GetScheduler()));
}

bool OpenGameOrSayWhy(std::optional<Game>& game, Engine& engine, IHttpClient& http, INetwork& network,
                      const Configuration& config, BootServices services) {
    try {
        game.emplace(engine, http, network, config, std::move(services));
        return true;
    } catch (const std::system_error& error) {
        game.reset();
        const StartFailure failure = CannotWriteDataFolder(config.Data.DataDirectory, error);
        GameLog::Error("{} ({})", failure.what(), error.what());
        ShowStartFailure(engine, failure.what());
        return false;
    }
}

} // namespace vexa
