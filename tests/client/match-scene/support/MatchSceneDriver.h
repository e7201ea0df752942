#pragma once

#include "client/data/DataContext.h"
#include "client/match-scene/GameSceneOrchestrator.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/InstallationSignIn.h"
#include "simulation/GameSimulation.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"
#include "tests/platform/http/ScriptedHttpClient.h"
#include "tests/platform/messaging/InMemoryNetwork.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace vexa {

/// What lies outside the client. The backend never answers; a match scene has no need of it.
struct MatchSceneSurroundings {
    TemporaryFolder Folder;
    ScriptedHttpClient Http;
    HttpBackendClient Backend{Http, "backend"};
    InstallationSignIn SignIn{Folder / "secret"};

    InMemoryNetwork Network;
    /// The client's way into the network.
    InMemoryLine Line{Network};
};

/// The match scene by itself, offscreen. Its player has the default team, and the OK button turns the scene off.
class MatchSceneDriver : public MatchSceneSurroundings, public ToolkitDriver {
public:
    static constexpr auto PlayerName = "Player 4821";
    static constexpr int PlayerTrophies = 120;
    static constexpr int PlayerPassPoints = 35;
    static constexpr int PlayerCoins = 1250;

    explicit MatchSceneDriver(EngineSettings settings = {});

    /// The player owns just these cards, at this level, and takes them into the next match.
    void SetTeam(const std::vector<EIT>& cards, int level = 0);

    /// Puts the match on as the coordinator would.
    void Open(const GameSceneInitializationArgs& args);

    /// Opens it and runs on to its first tick, tapping a tutorial's card away.
    void Start(const GameSceneInitializationArgs& args = GameSceneInitializationArgs::Single());

    /// Runs on until the intro has left the screen.
    void FinishIntro();

    /// Throws if there is none.
    GameSimulation& Simulation() const;

    /// Launches a card without going through the hand.
    void Summon(int slot, Vec2 direction, float amplitude = 1);

    /// Waits for the result screen's OK button and taps it.
    void ConfirmResult();

    DataContext Data;
    GameSceneOrchestrator& Scene;

    /// Of the next training or tutorial match.
    uint32_t Seed = 1;

private:
    void Await(std::string_view what, const std::function<bool()>& condition);

    Subscription _backButton;
};

} // namespace vexa
