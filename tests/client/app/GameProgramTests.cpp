#include "platform/storage/FolderLock.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

namespace vexa {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The user a test that runs as root plays as, since root may write anywhere.
constexpr uid_t Nobody = 65534;

struct Outcome {
    /// The exit status, or -1 if the program did not end by itself in time.
    int Status = -1;
    std::string Terminal;
};

fs::path GameProgramPath() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "vexa";
}

/// Whether the user that the game is run as can reach the program at all: a checkout in a folder that only its owner
/// may enter keeps an ordinary user out, and then there is nothing that these tests could show.
bool GameCanBeRunAsAnOrdinaryUser() {
    if (geteuid() != 0) return true;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(1);
        _exit(access(GameProgramPath().c_str(), X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Runs the game itself on a data folder, as an ordinary user with a display that nobody sees (or with none at all),
/// and collects what it writes to the terminal until it ends, for at most `patience`.
Outcome RunGame(const fs::path& dataDirectory, std::chrono::seconds patience, bool hasDisplay = true) {
    const fs::path program = GameProgramPath();
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe");

    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        // Nothing that the game might show may wait for somebody to close it.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", hasDisplay ? "offscreen" : "none", 1);
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(125);
        execl(program.c_str(), program.c_str(), "--data-dir", dataDirectory.c_str(), nullptr);
        _exit(126);
    }
    close(output[1]);

    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (char buffer[4096];;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = output[0], .events = POLLIN};
        if (left <= 0ms || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t read = ::read(output[0], buffer, sizeof buffer);
        if (read <= 0) break;
        outcome.Terminal.append(buffer, static_cast<size_t>(read));
    }
    close(output[0]);

    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    if (ended != child) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return outcome;
    }
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

TEST(GameProgram, ADataFolderThatItCannotUseIsNamedAndStaysOnTheBootScreenUntilTheWindowIsClosed) {
    if (!GameCanBeRunAsAnOrdinaryUser()) GTEST_SKIP() << "an ordinary user cannot reach " << GameProgramPath();
    const TemporaryFolder home;
    fs::permissions(home.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path shut = home / "shut";
    fs::create_directory(shut);
    fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    const fs::path held = home / "held";
    const FolderLock otherGame(held);
    if (geteuid() == 0) ASSERT_EQ(chown(held.c_str(), Nobody, Nobody), 0);
    const fs::path file = home / "saves";
    std::ofstream(file) << "not a folder";

    const struct {
        fs::path folder;
        bool hasDisplay;
        const char* opening;
    } cases[] = {
        {shut, true, "The game cannot write in its data folder "},
        {shut / "vexa", true, "The game cannot make or open its data folder "},
        {held, true, "Another running game is using "},
        {file / "vexa", true, "The game cannot make its data folder "},
        // With nowhere to show it, the terminal line is all, and the game ends.
        {shut, false, "The game cannot write in its data folder "},
    };
    for (const auto& [folder, hasDisplay, opening] : cases) {
        SCOPED_TRACE(folder.string() + (hasDisplay ? "" : " without a display"));
        const Outcome outcome = RunGame(folder, hasDisplay ? 8s : 30s, hasDisplay);

        EXPECT_EQ(outcome.Status, hasDisplay ? -1 : EXIT_FAILURE) << outcome.Terminal;
        EXPECT_THAT(outcome.Terminal, testing::HasSubstr(opening + folder.string()));
        EXPECT_THAT(outcome.Terminal, testing::HasSubstr("--data-dir"));
        EXPECT_THAT(outcome.Terminal, testing::Not(testing::HasSubstr("vexa.log")));
        EXPECT_FALSE(fs::exists(folder / "vexa.log"));
    }
}

TEST(GameProgram, BuiltInServicesThatRefuseToStartLeaveItOnTheBootScreenSayingWhy) {
    if (!GameCanBeRunAsAnOrdinaryUser()) GTEST_SKIP() << "an ordinary user cannot reach " << GameProgramPath();
    /// What is wrong in the services' folder, and how the sentence that says so begins, before the file or folder.
    const struct {
        const char* name;
        bool isHeld;
        const char* opening;
    } refusals[] = {
        {"a store that is no database", false, "The players' store "},
        {"a folder that another server holds", true, "Another server is using the data directory "},
    };
    for (const auto& [name, isHeld, opening] : refusals) {
        SCOPED_TRACE(name);
        const TemporaryFolder data;
        const fs::path services = data / "services";
        fs::create_directory(services);
        std::ofstream(services / (isHeld ? "lock" : "players.sqlite")) << (isHeld ? "" : std::string(4096, 'x'));
        if (geteuid() == 0) {
            for (const fs::path& path : {data.Path(), services, services / (isHeld ? "lock" : "players.sqlite")})
                ASSERT_EQ(chown(path.c_str(), Nobody, Nobody), 0);
        }
        std::optional<FolderLock> other;
        if (isHeld) other.emplace(services, "lock");
        const std::string said = opening + (isHeld ? services : services / "players.sqlite").string();

        // It would have ended at once; it stays until the player closes it.
        const Outcome outcome = RunGame(data.Path(), 8s);

        EXPECT_EQ(outcome.Status, -1) << outcome.Terminal;
        EXPECT_THAT(outcome.Terminal, testing::HasSubstr(said));
        std::ifstream log(data / "vexa.log");
        const std::string logged{std::istreambuf_iterator<char>(log), {}};
        EXPECT_THAT(logged, testing::HasSubstr(std::string("The game's services did not start: ") + said));
    }
}

} // namespace
} // namespace vexa
