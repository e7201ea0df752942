#include "client/app/CommandLine.h"
#include "client/app/Game.h"
#include "client/app/LogFile.h"
#include "client/app/SilencedStderr.h"
#include "local-services/LocalServices.h"
#include "platform/engine/scene/Engine.h"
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

Engine OpenWindow(const Clock& clock, const Configuration& config) {
    // The sound and display libraries complain about every device that they try in vain.
    const SilencedStderr silence;
    return Engine(clock, {.Title = "Yurra Vexa",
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

    const FolderLock lock(folder);
    const ScopedLogSinks log(OpenLogFile(folder / "vexa.log"));
    const SystemClock clock;
    Engine engine = OpenWindow(clock, config);

    std::optional<services::LocalServices> ownServices;
    if (config.Server.empty()) {
        ownServices.emplace(services::ServicesSettings{.DataDirectory = folder / "services"}, clock, GameLog::Sinks());
        config.Server = ownServices->Domain();
        certificate = ownServices->Certificate();
    }

    HttpsClient http(engine.GetScheduler().MainThread(), certificate);
    UdpNetwork network;
    Game game(engine, http, network, config);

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
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
