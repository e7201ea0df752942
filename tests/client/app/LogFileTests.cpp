/*
 * Checks that old logs are set aside in a fixed number, and that a log which cannot be written is
 * reported without stopping the game. The first test opens the same log for run after run and
 * reads back the first line of each file. The second combines two guards: one sends the error
 * output into a pipe, the other keeps files from growing, and both put the process back as it was
 * when they go.
 */
#include "client/app/LogFile.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

namespace vexa {
namespace {

TEST(LogFile, KeepsTheLastFiveFilesBesideTheOneBeingWritten) {
    const TemporaryFolder folder;
    // The sinks go away when the run returns, so the next run opens a log that nobody is writing.
    // Anything above a size of zero is rounded up to whole pieces of 64 KiB.
    const auto run = [&](int number, size_t size = 0) {
        const ScopedLogSinks log(OpenLogFile(folder / "vexa.log"));
        GameLog::Info("Run {} begins", number);
        for (size_t written = 0; written < size; written += 64 * 1024) GameLog::Info("{}", std::string(64 * 1024, 'x'));
    };
    const auto firstLineOf = [&](const std::string& name) {
        const std::string text = ReadWholeFile(folder / name);
        return text.substr(0, text.find('\n'));
    };

    // Afterwards vexa.log holds run 7, vexa.1.log run 6 and so on to vexa.5.log with run 2; run 1
    // has been dropped.
    for (int number = 1; number <= 7; ++number) run(number);
    EXPECT_THAT(firstLineOf("vexa.log"), testing::EndsWith("Run 7 begins"));
    for (int older = 1; older <= 5; ++older) {
        EXPECT_THAT(firstLineOf(fmt::format("vexa.{}.log", older)),
                    testing::EndsWith(fmt::format("Run {} begins", 7 - older)));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "vexa.6.log"));

    // A long run is set aside by size as well, and pushes out the oldest.
    run(8, LargestLogFile + 1);
    // Run 8 moves the files along twice. Opening the log puts run 7 into vexa.1.log, then
    // outgrowing the limit puts run 8 there and run 7 into vexa.2.log, which leaves run 4 as the
    // oldest.
    EXPECT_THAT(firstLineOf("vexa.1.log"), testing::EndsWith("Run 8 begins"));
    EXPECT_THAT(firstLineOf("vexa.5.log"), testing::EndsWith("Run 4 begins"));
    EXPECT_FALSE(std::filesystem::exists(folder / "vexa.6.log"));
}

/// What this process writes to its error output while it lives, which must be little: it goes through a pipe.
class CapturedStderr {
public:
    CapturedStderr() {
        if (pipe(_pipe) != 0) throw std::runtime_error("Cannot make a pipe");
        // Text that was buffered earlier belongs to the real error output, so it has to leave
        // before the descriptor is exchanged.
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        dup2(_pipe[1], STDERR_FILENO);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;
    ~CapturedStderr() {
        Restore();
        close(_pipe[0]);
    }

    // Restoring first closes the last writing ends of the pipe. Without that, read would wait for
    // more text instead of returning zero at the end.
    std::string Take() {
        Restore();
        std::string text;
        std::array<char, 4096> chunk;
        for (ssize_t count; (count = read(_pipe[0], chunk.data(), chunk.size())) > 0;) text.append(chunk.data(), count);
        return text;
    }

private:
    // Runs from both Take and the destructor; _saved below zero marks that the work is done. The
    // flush must come before dup2, or buffered text would miss the pipe.
    void Restore() {
        if (_saved < 0) return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
        close(_pipe[1]);
        _saved = -1;
    }

    int _pipe[2] = {-1, -1};
    int _saved = -1;
};

/// Files may not grow while it lives, as on a full disk (they fail with "File too large", not "No space left").
class FilesCannotGrow {
public:
    FilesCannotGrow() {
        getrlimit(RLIMIT_FSIZE, &_saved);
        // By default this signal ends the process when a file hits the limit. Ignored, it lets the
        // write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to zero. The hard one stays, since an ordinary process could
        // not raise it again afterwards. The limit does not touch pipes, so the captured error
        // output still works.
        const rlimit none{0, _saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FilesCannotGrow(const FilesCannotGrow&) = delete;
    FilesCannotGrow& operator=(const FilesCannotGrow&) = delete;
    ~FilesCannotGrow() {
        // The limit is lifted before the signal gets its default back, so that no write in between
        // can end the process.
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit _saved{};
};

TEST(LogFile, ThatCannotBeWrittenIsSaidOnceInPlainWordsAndTheGameGoesOn) {
    const TemporaryFolder folder;
    const ScopedLogSinks log(OpenLogFile(folder / "vexa.log"));
    CapturedStderr terminal;
    {
        // The inner block lifts the limit before the output is read and checked.
        const FilesCannotGrow full;
        for (int line = 0; line < 5; ++line) GameLog::Info("Line {}", line);
        GameLog::Error("An error that the player must still see");
    }
    const std::string said = terminal.Take();

    EXPECT_THAT(said, testing::HasSubstr("vexa: The log " + (folder / "vexa.log").string() + " cannot be written ("));
    EXPECT_THAT(said, testing::HasSubstr("An error that the player must still see"));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("LOG ERROR")));
    // Six messages meet the full disk, but the first and the last place of the complaint must be
    // the same one.
    EXPECT_EQ(said.find("vexa: The log"), said.rfind("vexa: The log")) << said;
}

} // namespace
} // namespace vexa
