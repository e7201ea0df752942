#include "client/app/Game.h"
#include "platform/engine/scene/Window.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr int Launches = 5;

/// Starts the `vexa` beside this program and ends it again. Gives the seconds until its log spoke of the first screen,
/// or nothing if it never did.
std::optional<double> TimeLaunch(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path log = dataDirectory / "vexa.log";
    std::filesystem::remove(log);

    std::string words[] = {Window::ProgramDirectory() / "vexa", "--data-dir", dataDirectory};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t game = 0;
    if (posix_spawn(&game, arguments[0], nullptr, nullptr, arguments, environ) != 0) return {};

    std::optional<double> seconds;
    while (!seconds && std::chrono::steady_clock::now() < start + 1min) {
        if (waitpid(game, nullptr, WNOHANG) == game) return {};
        std::this_thread::sleep_for(2ms);
        if (exists(log) && ReadWholeFile(log).find(Game::FirstScreenNote) != std::string::npos)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    return seconds;
}

/// From the start of the process to the play screen of a player who has been here before.
void SecondLaunch(benchmark::State& state) {
    const TemporaryFolder folder;
    SettingsStore(folder / "settings.json").SetInt("tutorial_state", static_cast<int>(TutorialState::Completed));
    if (!TimeLaunch(folder.Path()))
        return state.SkipWithError("vexa did not start; it must be built, and needs a display");

    for (auto _ : state) state.SetIterationTime(TimeLaunch(folder.Path()).value());
}
BENCHMARK(SecondLaunch)->Iterations(Launches)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
} // namespace vexa
