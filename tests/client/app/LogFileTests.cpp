#include "client/app/LogFile.h"
#include "platform/storage/Files.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

TEST(LogFile, KeepsTheLastFiveFilesBesideTheOneBeingWritten) {
    const TemporaryFolder folder;
    const auto run = [&](int number, size_t size = 0) {
        const ScopedLogSinks log(OpenLogFile(folder / "vexa.log"));
        GameLog::Info("Run {} begins", number);
        for (size_t written = 0; written < size; written += 64 * 1024) GameLog::Info("{}", std::string(64 * 1024, 'x'));
    };
    const auto firstLineOf = [&](const std::string& name) {
        const std::string text = ReadWholeFile(folder / name);
        return text.substr(0, text.find('\n'));
    };

    for (int number = 1; number <= 7; ++number) run(number);
    EXPECT_THAT(firstLineOf("vexa.log"), testing::EndsWith("Run 7 begins"));
    for (int older = 1; older <= 5; ++older) {
        EXPECT_THAT(firstLineOf(fmt::format("vexa.{}.log", older)),
                    testing::EndsWith(fmt::format("Run {} begins", 7 - older)));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "vexa.6.log"));

    // A long run is set aside by size as well, and pushes out the oldest.
    run(8, LargestLogFile + 1);
    EXPECT_THAT(firstLineOf("vexa.1.log"), testing::EndsWith("Run 8 begins"));
    EXPECT_THAT(firstLineOf("vexa.5.log"), testing::EndsWith("Run 4 begins"));
    EXPECT_FALSE(std::filesystem::exists(folder / "vexa.6.log"));
}

} // namespace
} // namespace vexa
