#pragma once

#include "client/app/BootFailure.h"
#include "client/app/Configuration.h"
#include "client/data/DataContext.h"
#include "client/toolkit/Toolkit.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/InstallationSignIn.h"
#include "platform/storage/SettingsStore.h"

#include <optional>

namespace vexa {

class Coordinator;
class INetwork;
class Node;

/// One whole client: it fills an engine's scene, boots, and from then on plays as the engine is stepped.
class Game {
public:
    /// Logged when the first screen after the boot has been drawn, and takes input.
    static constexpr std::string_view FirstScreenNote = "The first screen is up";

    /// The engine and the two connections must outlive it, and `config.Server` must name a backend unless
    /// `services` says why the built-in ones did not start; the boot screen then says so, and the game goes no
    /// further. Where `services` can tell that the built-in ones have stopped for good, the game asks once a frame, and
    /// then says so in place of whatever it showed, until it is closed.
    Game(Engine& engine, IHttpClient& http, INetwork& network, const Configuration& config, BootServices services = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Sends whatever the backend has not heard yet. Await it before closing.
    Task<> Save();

    Toolkit& Kit() { return _kit; }
    DataContext& Data() { return _data; }
    /// Null until the boot is through.
    Coordinator* GetCoordinator() const { return _coordinator; }

private:
    void LoadBootScene(BootServices services);
    /// Puts the sentence in place of whatever is on screen, and ends all that the game was doing.
    void SayServicesStopped(const std::string& sentence);
    void LoadGameScene(Node& bootScene);
    void CatchUpTutorial();

    Engine& _engine;
    INetwork& _network;
    SettingsStore _settings;
    HttpBackendClient _backend;
    InstallationSignIn _signIn;
    DataContext _data;
    Toolkit _kit;
    Coordinator* _coordinator = nullptr;
};

/// Makes the game in `game`. When a file of its data folder cannot be written meanwhile (the disk has filled since the
/// folder was opened, say), the boot screen says so in place of the game, which stays empty, and false is returned.
bool OpenGameOrSayWhy(std::optional<Game>& game, Engine& engine, IHttpClient& http, INetwork& network,
                      const Configuration& config, BootServices services = {});

} // namespace vexa
