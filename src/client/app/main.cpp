#include "client/app/CommandLine.h"
#include "client/app/DataFolder.h"
#include "client/app/Game.h"
#include "client/app/LogFile.h"
#include "client/app/SilencedStderr.h"
#include "local-services/LocalServices.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/scene/Window.h"
#include "platform/http/HttpsClient.h"
#include "platform/messaging/UdpNetwork.h"
#include "platform/storage/Files.h"

#include <cstdio>
#include <random>
#include <thread>

namespace {

using namespace vexa;
using namespace std::chrono_literals;

constexpr auto LongestSave = 3s;
constexpr int BadUsageStatus = 2;
constexpr char Title[] = "Yurra Vexa";

EngineSettings WindowOf(const Configuration& config) {
    return {.Title = Title,
            .Icon = "window_icon",
            .Width = config.Width,
            .Height = config.Height,
            .Seed = std::random_device()()};
}

Engine OpenWindow(const Clock& clock, const Configuration& config) {
    // The sound and display libraries complain about every device that they try in vain.
    const SilencedStderr silence;
    return Engine(clock, WindowOf(config));
}

std::string ReadCertificate(const std::filesystem::path& file) {
    if (file.empty()) return {};
    std::string text = ReadWholeFile(file);
    if (text.find("-----BEGIN CERTIFICATE-----") == text.npos)
        throw ConfigurationError(file.string() + " is not a certificate");
    return text;
}

void SaveBeforeClosing(Game& game, Engine& engine) {
    const Clock::TimePoint deadline = engine.GetClock().Now() + LongestSave;
    const Task<> save = game.Save();
    while (save.IsPending() && engine.GetClock().Now() < deadline) {
        std::this_thread::sleep_for(2ms);
        engine.GetScheduler().RunFrame();
    }
    if (save.IsPending()) GameLog::Error("The last changes were not saved: the server does not answer");
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "vexa: {}\n", error.what());
    return status;
}

/// Said on the terminal, and on the boot screen where the game can open its window, since it may have been started
/// from a desktop where nobody reads the terminal; where it cannot, in a message window of the system's own.
int FailToStart(const StartFailure& failure, const Clock& clock, const Configuration& config) {
    const int status = Fail(failure, EXIT_FAILURE);
    std::optional<Engine> engine;
    try {
        const SilencedStderr silence;
        engine.emplace(clock, WindowOf(config));
    } catch (const std::exception&) {
        Window::ShowMessage(Title, failure.what());
        return status;
    }
    ShowStartFailure(*engine, failure.what());
    engine->Run();
    return status;
}

int Play(Configuration config) {
    const std::filesystem::path folder = config.Data.DataDirectory;
    std::string certificate = ReadCertificate(config.ServerCertificate);
    const SystemClock clock;

    std::unique_ptr<FolderLock> lock;
    try {
        lock = OpenDataFolder(folder);
    } catch (const StartFailure& failure) {
        return FailToStart(failure, clock, config);
    }
    const ScopedLogSinks log(OpenLogFile(folder / "vexa.log"));
    Engine engine = OpenWindow(clock, config);

    BootServices boot{.AreBuiltIn = config.Server.empty(), .Log = folder / "vexa.log", .Folder = folder};
    std::optional<services::LocalServices> ownServices;
    if (boot.AreBuiltIn) {
        // They say why they cannot start in a sentence, which the boot screen shows until the game is closed.
        try {
            ownServices.emplace(services::ServicesSettings{.DataDirectory = folder / "services",
                                                           .Budget = services::ServicesBudget::FromSystem()},
                                clock, GameLog::Sinks());
            config.Server = ownServices->Domain();
            certificate = ownServices->Certificate();
            // They outlive the game, which asks once a frame, so that a player is told rather than left waiting.
            boot.HaveStopped = [&services = *ownServices] { return services.HasFailed(); };
        } catch (const std::runtime_error& error) {
            boot.Refusal = error.what();
        }
    }

    HttpsClient http(engine.GetScheduler().MainThread(), certificate);
    UdpNetwork network;
    std::optional<Game> game;
    if (!OpenGameOrSayWhy(game, engine, http, network, config, std::move(boot))) {
        engine.Run();
        return EXIT_FAILURE;
    }

    engine.Run();
    SaveBeforeClosing(*game, engine);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto request = ReadCommandLine({argv + 1, argv + argc});
        if (const auto* text = std::get_if<std::string>(&request)) {
            std::fputs(text->c_str(), stdout);
            return EXIT_SUCCESS;
        }
        return Play(std::get<Configuration>(request));
    } catch (const ConfigurationError& error) {
        return Fail(error, BadUsageStatus);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
