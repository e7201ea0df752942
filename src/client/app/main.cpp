#include "client/app/CommandLine.h"
#include "client/app/Game.h"
#include "client/app/LogFile.h"
#include "client/app/SilencedStderr.h"
#include "local-services/LocalServices.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/scene/Window.h"
#include "platform/http/HttpsClient.h"
#include "platform/messaging/UdpNetwork.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"

#include <cstdio>
#include <random>
#include <thread>

namespace {

using namespace vexa;
using namespace std::chrono_literals;

constexpr auto LongestSave = 3s;
constexpr int BadUsageStatus = 2;
constexpr char Title[] = "Yurra Vexa";

/// A failure before the game has a window, said in one of its own as well, since the game may have been started
/// from a desktop where nobody reads the terminal.
class StartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Engine OpenWindow(const Clock& clock, const Configuration& config) {
    // The sound and display libraries complain about every device that they try in vain.
    const SilencedStderr silence;
    return Engine(clock, {.Title = Title,
                          .Icon = "window_icon",
                          .Width = config.Width,
                          .Height = config.Height,
                          .Seed = std::random_device()()});
}

std::string ReadCertificate(const std::filesystem::path& file) {
    if (file.empty()) return {};
    std::string text = ReadWholeFile(file);
    if (text.find("-----BEGIN CERTIFICATE-----") == text.npos)
        throw ConfigurationError(file.string() + " is not a certificate");
    return text;
}

/// Everything that the game keeps goes into the folder, so a folder that it may not write is said at once, in
/// place of whichever file would have failed first.
void CheckCanWrite(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".write-check";
    try {
        WriteFileAtomically(probe, "");
        std::filesystem::remove(probe);
    } catch (const std::system_error& error) {
        throw StartFailure(fmt::format("The game cannot write in its data folder {} ({}). Make the folder writable "
                                       "for you, or start the game with --data-dir and another folder.",
                                       folder.string(), error.code().message()));
    }
}

FolderLock LockFolder(const std::filesystem::path& folder) {
    try {
        return FolderLock(folder);
    } catch (const std::system_error& error) {
        throw StartFailure(fmt::format("The game cannot make or open its data folder {} ({}). Make it yours and "
                                       "writable, or start the game with --data-dir and another folder.",
                                       folder.string(), error.code().message()));
    } catch (const std::runtime_error& error) {
        throw StartFailure(fmt::format("{}. Close that game first, or start this one with --data-dir and another "
                                       "folder.",
                                       error.what()));
    }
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

void Play(Configuration config) {
    const std::filesystem::path folder = config.Data.DataDirectory;
    std::string certificate = ReadCertificate(config.ServerCertificate);

    const FolderLock lock = LockFolder(folder);
    CheckCanWrite(folder);
    const ScopedLogSinks log(OpenLogFile(folder / "vexa.log"));
    const SystemClock clock;
    Engine engine = OpenWindow(clock, config);

    BootServices boot{.AreBuiltIn = config.Server.empty(), .Log = folder / "vexa.log"};
    std::optional<services::LocalServices> ownServices;
    if (boot.AreBuiltIn) {
        // They say why they cannot start in a sentence, which the boot screen shows until the game is closed.
        try {
            ownServices.emplace(services::ServicesSettings{.DataDirectory = folder / "services",
                                                           .Budget = services::ServicesBudget::FromSystem()},
                                clock, GameLog::Sinks());
            config.Server = ownServices->Domain();
            certificate = ownServices->Certificate();
        } catch (const std::runtime_error& error) {
            boot.Refusal = error.what();
        }
    }

    HttpsClient http(engine.GetScheduler().MainThread(), certificate);
    UdpNetwork network;
    Game game(engine, http, network, config, std::move(boot));

    engine.Run();
    SaveBeforeClosing(game, engine);
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "vexa: {}\n", error.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto request = ReadCommandLine({argv + 1, argv + argc});
        if (const auto* text = std::get_if<std::string>(&request)) {
            std::fputs(text->c_str(), stdout);
        } else {
            Play(std::get<Configuration>(request));
        }
        return EXIT_SUCCESS;
    } catch (const ConfigurationError& error) {
        return Fail(error, BadUsageStatus);
    } catch (const StartFailure& error) {
        const int status = Fail(error, EXIT_FAILURE);
        Window::ShowMessage(Title, error.what());
        return status;
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
