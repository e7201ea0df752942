/*
 * Boots and drives a whole game on services that live outside it and so outlast Kill and Restart.
 * Construction chooses the services, writes the tutorial state and, if the settings say so, opens
 * the game. Launch only creates the game; Open also waits for its first screen.
 */
#include "tests/journeys/support/GameDriver.h"

#include "tests/journeys/support/LoopbackServices.h"
#include "tests/local-services/support/InMemoryServices.h"

namespace vexa {
namespace {

EngineSettings ScreenOf(const JourneySettings& settings) {
    return {.Width = 540, .Height = settings.ScreenHeight, .AssetDirectory = settings.AssetDirectory};
}

std::shared_ptr<DrivenServices> ServicesFor(const JourneySettings& settings, const Clock& clock) {
    if (settings.IsOverLoopback) return std::make_shared<LoopbackServices>(clock, settings.ServicesKeepData);
    return std::make_shared<InMemoryServices>(clock);
}

} // namespace

GameDriver::GameDriver(JourneySettings settings)
    : SceneDriver(ScreenOf(settings)), _settings(settings), _services(ServicesFor(settings, GetClock())) {
    // Started before Install, because booting waits for services that advance only when this task
    // updates them.
    _tasks.Start(RunServices());
    Install();
}

GameDriver::GameDriver(GameDriver& partner, JourneySettings settings)
    : SceneDriver(partner, ScreenOf(settings)), _settings(settings), _services(partner._services) {
    // The partner's task already updates the shared services, so a second one would update them
    // twice a frame.
    Install();
}

void GameDriver::Restart() {
    Finish(_game->Save());
    Kill();
    Step();
    Open();
}

void GameDriver::Open(BootServices services) {
    Launch(std::move(services));
    if (!RunUntil([this] { return _game->GetCoordinator() != nullptr; }))
        throw std::runtime_error("The game did not boot");
    Step(2);
    if (_settings.KeepsNotice || !IsShown("InConstruction/Ok")) return;
    // A pop-up takes no tap until it has opened.
    Run(OpeningTime);
    Tap("InConstruction/Ok");
}

void GameDriver::Launch(BootServices services) {
    auto* inMemory = dynamic_cast<InMemoryServices*>(_services.get());
    // In-memory services bring their own network; otherwise the game goes through this driver's
    // line.
    INetwork& network = inMemory ? static_cast<INetwork&>(inMemory->Network) : _line;
    _game.emplace(GetEngine(), *_services, network, Configuration{.Data = {_folder.Path()}, .Server = "services"},
                  std::move(services));
}

void GameDriver::Install() {
    // The state must be stored before the game opens on this folder. Restart does not come through
    // here, so it keeps the progress made.
    SettingsStore(_folder / "settings.json").SetInt("tutorial_state", static_cast<int>(_settings.Tutorial));
    if (_settings.Opens) Open();
}

Task<> GameDriver::RunServices() {
    for (;;) {
        _services->Update();
        co_await GetEngine().GetScheduler().NextFrame();
    }
}

} // namespace vexa
