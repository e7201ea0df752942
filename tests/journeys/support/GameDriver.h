#pragma once

#include "client/app/Coordinator.h"
#include "client/app/Game.h"
#include "client/toolkit/buttons/TapGate.h"
#include "tests/journeys/support/LoopbackLine.h"
#include "tests/local-services/support/DrivenServices.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/SceneDriver.h"

namespace vexa {

struct JourneySettings {
    /// In pixels: 960 is 16:9 and 1200 is 20:9.
    int ScreenHeight = 1170;
    TutorialState Tutorial = TutorialState::Completed;
    /// Otherwise the notice that greets a returning player is dismissed.
    bool KeepsNotice = false;
    /// Real HTTPS and UDP instead of memory, for the journeys that are about the network.
    bool IsOverLoopback = false;
    /// Over loopback, services that keep a data directory, so that `LoopbackServices::Crash` can restart them.
    bool ServicesKeepData = false;
    /// Otherwise the game is only installed.
    bool Opens = true;
    std::filesystem::path AssetDirectory = {};
};

/// The whole game on a fresh data directory, booted against the local services and played by touch.
class GameDriver : public SceneDriver {
public:
    /// Enough for any pop-up to open and take taps.
    static constexpr double OpeningTime = TapGate::ShutTime;

    explicit GameDriver(JourneySettings settings = {});
    /// A second player, on the services and in the time of `partner`.
    GameDriver(GameDriver& partner, JourneySettings settings);

    Game& GetGame() { return *_game; }
    Toolkit& Kit() { return _game->Kit(); }
    DataContext& Data() { return _game->Data(); }
    Coordinator& GetCoordinator() { return *_game->GetCoordinator(); }
    HomeMenuOrchestrator& Menu() { return GetCoordinator().HomeMenu(); }
    GameSceneOrchestrator& MatchScene() { return GetCoordinator().GameScene(); }
    DrivenServices& Services() { return *_services; }
    /// This player's way to the match server, over loopback.
    LoopbackLine& Line() { return _line; }

    /// Closes the game as its window would, saving first, and opens it again.
    void Restart();
    /// Ends the game without a chance to save.
    void Kill() { _game.reset(); }
    /// Opens the game and runs it up to its first screen. Throws if it does not get there.
    void Open(BootServices services = {});
    /// Only opens it, telling it what it would know of its services.
    void Launch(BootServices services = {});

private:
    void Install();
    Task<> RunServices();

    JourneySettings _settings;
    TemporaryFolder _folder;
    std::shared_ptr<DrivenServices> _services;
    LoopbackLine _line{GetClock()};
    std::optional<Game> _game;
    TaskScope _tasks;
};

} // namespace vexa
