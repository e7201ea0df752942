#include "local-services/LocalServices.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

namespace {

using namespace vexa;
using namespace vexa::services;

constexpr double DefaultBotAfterSeconds = 30;
constexpr double MaxBotAfterSeconds = 24 * 60 * 60;

LogSinks::Sink PrintAs(std::string_view level) {
    return [level](std::string_view text) { std::fputs(fmt::format("{}: {}\n", level, text).c_str(), stderr); };
}

/// False if the services stopped by themselves.
bool ServeUntilStopped(const ServicesSettings& settings) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LogSinks log{PrintAs("info"), PrintAs("warning"), PrintAs("error")};
    // The budget is said once the services are up, so that a start that fails says only why.
    ServicesSettings budgeted = settings;
    std::string budget;
    {
        const ScopedLogSinks sinks({.Info = [&](std::string_view line) { budget = line; }});
        budgeted.Budget = ServicesBudget::FromSystem();
    }
    const SystemClock clock;
    const LocalServices services(budgeted, clock, log);
    log.Info(budget);
    fmt::print("listening on {}\n", services.Domain());
    std::fflush(stdout);

    const timespec wait{.tv_sec = 0, .tv_nsec = 200'000'000};
    while (sigtimedwait(&stopSignals, nullptr, &wait) < 0 && !services.HasFailed()) {
    }
    return !services.HasFailed();
}

int Main(int argc, char** argv) {
    ServicesSettings settings;
    std::string dataDirectory;
    double botAfterSeconds = DefaultBotAfterSeconds;

    CLI::App app("Runs the backend, the ticket stream and the match server of Yurra Vexa.");
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", dataDirectory, "Where the players, the key and certificate.pem are kept")->required();
    app.add_option("--listen", settings.ListenAddress, "The address to listen on");
    app.add_option("--port", settings.Port, "The port for both HTTPS and UDP; 0 picks one");
    app.add_option("--bot-after", botAfterSeconds, "Seconds that a lone player waits before meeting the AI opponent")
        ->check(CLI::Range(0.0, MaxBotAfterSeconds));
    CLI11_PARSE(app, argc, argv);

    settings.DataDirectory = dataDirectory;
    settings.BotAfter = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(botAfterSeconds));
    try {
        if (!ServeUntilStopped(settings)) return EXIT_FAILURE;
    } catch (const std::exception& error) {
        PrintAs("error")(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // What is left, such as running out of memory while the options are read, still gets its one line.
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        PrintAs("error")(error.what());
        return EXIT_FAILURE;
    }
}
