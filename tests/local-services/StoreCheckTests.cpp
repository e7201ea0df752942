#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/InMemoryServices.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <gmock/gmock.h>

#include <map>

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

// Every call that a start makes to the disk, each of which may be the first to fail, as a full disk or a failing one,
// on a sound store beside a sound journal: the start may be refused, in the disk's own words, but nothing is called
// damaged or set aside, and the next start finds every player.
TEST(PlayersStoreCheck, AFullOrFailingDiskAtAnyCallOfTheStartIsNeverTakenForDamage) {
    const TemporaryFolder folder;
    const services::ServicesSettings settings{.DataDirectory = folder.Path()};
    ManualClock clock;
    std::vector<std::string> entityIds;
    {
        InMemoryServices services(clock, settings);
        for (int player = 0; player < 5; ++player) {
            entityIds.push_back(BackendCaller(
                                    services, "services", [&] { services.Update(); }, "player" + std::to_string(player))
                                    .EntityId);
        }
    }
    const DiskCall calls[] = {DiskCall::Open, DiskCall::Read, DiskCall::Write, DiskCall::Sync, DiskCall::Truncate};
    std::map<DiskCall, int> callsOfAStart;
    {
        FaultyDisk disk;
        const InMemoryServices services(clock, settings);
        for (const DiskCall call : calls) callsOfAStart[call] = disk.Seen(call);
    }
    ASSERT_GT(callsOfAStart[DiskCall::Open], 2);

    int refusals = 0;
    for (const DiskCall call : calls) {
        for (const DiskError error : {DiskError::Full, DiskError::IoError}) {
            for (int fromCall = 1; fromCall <= callsOfAStart[call]; ++fromCall) {
                SCOPED_TRACE(fmt::format("call {}, error {}, from {}", static_cast<int>(call), static_cast<int>(error),
                                         fromCall));
                {
                    FaultyDisk disk;
                    disk.Fail(call, error, "", fromCall);
                    try {
                        const InMemoryServices services(clock, settings);
                    } catch (const std::runtime_error& refusal) {
                        ++refusals;
                        EXPECT_THAT(refusal.what(),
                                    AllOf(HasSubstr(error == DiskError::Full ? "the disk is full" : "the disk failed"),
                                          testing::Not(HasSubstr("damaged"))));
                    }
                }
                for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
                    EXPECT_THAT(file.path().filename().string(), testing::Not(HasSubstr("unreadable")));
                }
                InMemoryServices services(clock, settings);
                for (const std::string& entityId : entityIds) EXPECT_TRUE(services.Players().Find(entityId));
            }
        }
    }
    EXPECT_GT(refusals, 0);
}

} // namespace
} // namespace vexa
