#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/InMemoryServices.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::HasSubstr;

// The check that the services run on their files as they start reads every page; one that it cannot read is one of
// its findings, which must not pass for damage. It shows only once the store spans more pages than the first
// reads bring in.
TEST(PlayersStoreCheck, APageThatTheDiskCannotReadAsTheyStartIsNotTakenForDamage) {
    const TemporaryFolder folder;
    const services::ServicesSettings settings{.DataDirectory = folder.Path()};
    ManualClock clock;
    {
        InMemoryServices services(clock, settings);
        for (int player = 0; player < 40; ++player) {
            BackendCaller(services, "services", [&] { services.Update(); }, "player" + std::to_string(player));
        }
    }
    int reads = 0;
    {
        FaultyDisk disk;
        const InMemoryServices services(clock, settings);
        reads = disk.Seen(DiskCall::Read);
    }
    ASSERT_GT(reads, 10);

    for (int read = 1; read <= reads; ++read) {
        SCOPED_TRACE(read);
        FaultyDisk disk;
        disk.Fail(DiskCall::Read, DiskError::IoError, "", read);
        try {
            const InMemoryServices services(clock, settings);
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), AllOf(HasSubstr("the disk failed"), testing::Not(HasSubstr("damaged"))));
        }
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            EXPECT_THAT(file.path().filename().string(), testing::Not(HasSubstr("unreadable")));
        }
    }
}

} // namespace
} // namespace vexa
