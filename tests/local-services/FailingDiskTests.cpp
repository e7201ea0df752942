#include "shared/envelope/Envelope.h"
#include "shared/functions/DataFunctions.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/InMemoryServices.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const InventoryAction CoinPack = InventoryAction::CoinStorePurchase(0);
const InventoryAction Crush = InventoryAction::PurchaseAndCrushMarble(0, MarblePurchaseCount::Single);

/// Ann, a player of services that keep their data on a disk that fails when it is told to.
struct AnnOnAFaultyDisk {
    const TemporaryFolder folder;
    const services::ServicesSettings settings{.DataDirectory = folder.Path()};
    ManualClock clock;
    FaultyDisk disk;
    InMemoryServices services{clock, settings};
    BackendCaller ann{services, "services", [this] { services.Update(); }, "ann"};
};

TEST(PlayersStoreOnAFailingDisk, ReadsGoOnNothingUnsavedIsAnsweredAsDoneAndAllGoesOnOnceTheDiskHeals) {
    const struct {
        DiskCall Call;
        DiskError Error;
        std::string Cause;
    } faults[] = {
        {DiskCall::Write, DiskError::Full, "the disk is full"},
        {DiskCall::Write, DiskError::IoError, "the disk failed"},
        {DiskCall::Sync, DiskError::IoError, "the disk failed"},
    };
    for (const auto& [call, error, cause] : faults) {
        SCOPED_TRACE(cause);
        const TemporaryFolder folder;
        const services::ServicesSettings settings{.DataDirectory = folder.Path()};
        ManualClock clock;
        FaultyDisk disk;
        std::optional<InMemoryServices> services(std::in_place, clock, settings);
        const auto logIn = [&] { return BackendCaller(*services, "services", [&] { services->Update(); }, "ann"); };
        BackendCaller ann = logIn();
        services::Player player = services->Players().Load(ann.EntityId);
        player.Data.Currencies[1] = 5'000;
        services->Players().Save(player);
        const auto before = ann.Data();

        const RunInventoryActionsRequest batch{{{CoinPack, Crush}, std::string(32, 'a'), 1}};
        const auto send = [&] {
            return ann.Await(ann.Backend.ExecuteFunction({ToString(FunctionName::RunInventoryActions), ToJson(batch)}));
        };

        disk.Fail(call, error);
        const CapturedLog log;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto failed = send();
            const auto* refusal = std::get_if<PlayFabError>(&failed);
            ASSERT_TRUE(refusal) << "answered as done";
            // One that the client's call layer tries again, and whose actions its queue keeps.
            EXPECT_EQ(refusal->Error, PlayFabErrorCode::UnknownError);
        }
        // Long after the last login too, which then waits for the disk.
        clock.Advance(10min);
        for (int read = 0; read < 2; ++read) EXPECT_EQ(ann.Data().Currencies, before.Currencies);
        EXPECT_GT(disk.Failed(call), 0);
        EXPECT_THAT(log.Errors, ElementsAre(HasSubstr(cause)));

        disk.Heal();
        const auto once = FromJson<RunInventoryActionsResult>(std::get<ExecuteFunctionResult>(send()).FunctionResult);
        ASSERT_EQ(once.InventoryActionResultPiece.MarbleCrushResultPointers.size(), 1u);
        const auto again = FromJson<RunInventoryActionsResult>(std::get<ExecuteFunctionResult>(send()).FunctionResult);
        EXPECT_EQ(again.InventoryActionResultPiece.MarbleCrushResultPointers,
                  once.InventoryActionResultPiece.MarbleCrushResultPointers);
        // The three refused calls, and the first look after ten minutes, which tried to write its last login.
        EXPECT_THAT(log.Infos, Contains(HasSubstr("works again, after 4 writes")));
        const auto after = ann.Data();
        EXPECT_EQ(after.Currencies[1], before.Currencies[1] - 40 - before.MarbleShop[0].SingleCost);
        EXPECT_EQ(after.Currencies[0], before.Currencies[0] + 500);
        EXPECT_EQ(services->Players().Load(ann.EntityId).LastLogin, clock.Now());

        // What the disk holds is what was answered, neither more nor less.
        services.reset();
        services.emplace(clock, settings);
        EXPECT_EQ(logIn().Data().Currencies, after.Currencies);
    }
}

TEST(PlayersStoreOnAFailingDisk, APlayerWhoseOffersRanOutLoadsTheirDataAtOnceWhileTheDiskIsFullAndGetsNewOnesAfter) {
    AnnOnAFaultyDisk at;
    auto& [folder, settings, clock, disk, services, ann] = at;
    const auto before = ann.Data();
    const auto areOffersCurrent = [&](const FlatGetDataResult& data) {
        return std::ranges::none_of(data.StandardStore->ShopGroups,
                                    [&](const StandardShopGroup& group) { return group.IsExpired(clock.Now()); });
    };

    // Past the end of the week: the day's and the week's offers have run out, and the last login is days ago. The
    // first look meets the full disk before anything else has, as a player who starts the game does.
    clock.Advance(std::chrono::days(8));
    disk.Fail(DiskCall::Write, DiskError::Full);
    for (int read = 0; read < 2; ++read) {
        const auto answer = ann.Await(ann.Backend.ExecuteFunction({ToString(FunctionName::GetData), "{}"}));
        const auto* data = std::get_if<ExecuteFunctionResult>(&answer);
        ASSERT_TRUE(data) << "look " << read << ": " << std::get<PlayFabError>(answer).GenerateErrorReport();
        const auto result = FromJson<GetDataResult>(data->FunctionResult);
        EXPECT_EQ(Deserialize<FlatGetDataResult>(result.Result.value()).Currencies, before.Currencies);
    }
    EXPECT_GT(disk.Failed(DiskCall::Write), 0);

    // Looks alone find that the store works again, a while after it last failed.
    disk.Heal();
    const CapturedLog log;
    EXPECT_FALSE(areOffersCurrent(ann.Data()));
    clock.Advance(services::BackendContext::WriteRetryInterval);
    EXPECT_TRUE(areOffersCurrent(ann.Data()));
    EXPECT_THAT(log.Infos, Contains(HasSubstr("works again")));
}

TEST(PlayersStoreOnAFailingDisk, ALookThatTheDiskFailsToReadIsRefusedForNowAndHoldsBackNoWriteOnceItHeals) {
    AnnOnAFaultyDisk at;
    auto& [folder, settings, clock, disk, services, ann] = at;
    const auto before = ann.Data();

    // The day's and the week's offers have run out: the next look that reads the player renews them.
    clock.Advance(std::chrono::days(8));
    const CapturedLog log;
    disk.Fail(DiskCall::Read, DiskError::IoError);
    const auto failed = ann.Await(ann.Backend.ExecuteFunction({ToString(FunctionName::GetData), "{}"}));
    const auto* refusal = std::get_if<PlayFabError>(&failed);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Error, PlayFabErrorCode::UnknownError);
    EXPECT_THAT(refusal->ErrorMessage, HasSubstr("cannot read"));
    EXPECT_GT(disk.Failed(DiskCall::Read), 0);
    EXPECT_THAT(log.Errors, Contains(HasSubstr("the disk failed")));
    EXPECT_THAT(log.Errors, Not(Contains(HasSubstr("only read go on"))));

    // Nothing failed to write, so the first look after the disk heals writes what it owes at once.
    disk.Heal();
    const auto after = ann.Data();
    EXPECT_TRUE(std::ranges::none_of(after.StandardStore->ShopGroups,
                                     [&](const StandardShopGroup& group) { return group.IsExpired(clock.Now()); }));
    EXPECT_EQ(after.Currencies, before.Currencies);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PlayersStoreOnAFailingDisk, ASoundStoreThatTheDiskKeepsFromUsIsRefusedInPlainWordsAndLeftAsItWas) {
    const TemporaryFolder folder;
    const services::ServicesSettings settings{.DataDirectory = folder.Path()};
    const auto store = folder / "players.sqlite";
    ManualClock clock;
    FaultyDisk disk;
    std::string entityId;
    {
        InMemoryServices services(clock, settings);
        entityId = BackendCaller(services, "services", [&] { services.Update(); }, "ann").EntityId;
    }
    const std::string sound = ReadBytes(store);

    const struct {
        DiskCall Call;
        DiskError Error;
        std::string Cause;
    } faults[] = {
        {DiskCall::Read, DiskError::IoError, "the disk failed to read or write it"},
        {DiskCall::Open, DiskError::Full, "the disk is full"},
    };
    for (const auto& [call, error, cause] : faults) {
        SCOPED_TRACE(cause);
        disk.Fail(call, error, "players.sqlite");
        EXPECT_THAT([&] { InMemoryServices services(clock, settings); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        HasSubstr("The players' store " + store.string() + " cannot be opened: " + cause),
                        testing::Not(HasSubstr("damaged")), testing::Not(HasSubstr("\n")))));
        disk.Heal();
        EXPECT_EQ(ReadBytes(store), sound);
    }

    // A full disk keeps nothing from being read: the services start, and write again when there is room.
    disk.Fail(DiskCall::Write, DiskError::Full, "players.sqlite");
    disk.Fail(DiskCall::Write, DiskError::Full, "players.sqlite-wal");
    InMemoryServices services(clock, settings);
    EXPECT_TRUE(services.Players().Find(entityId));
}

TEST(PlayersStoreOnAFailingDisk, AStoreThatAFullDiskKeptFromBeingMadeIsMadeOnceThereIsRoom) {
    const struct {
        const char* name;
        const char* fileSuffix;
    } faults[] = {
        {"no room for its first page", ".sqlite"},
        {"no room for its tables", "-wal"},
    };
    for (const auto& [name, fileSuffix] : faults) {
        SCOPED_TRACE(name);
        // Where the services have run before, as when the operator has moved a damaged store aside.
        const TemporaryFolder folder;
        std::ofstream(folder / "key.pem") << "the services' key";
        const services::ServicesSettings settings{.DataDirectory = folder.Path()};
        ManualClock clock;
        {
            FaultyDisk disk;
            disk.Fail(DiskCall::Write, DiskError::Full, fileSuffix);
            EXPECT_THAT([&] { InMemoryServices services(clock, settings); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("the disk is full")));
            EXPECT_GT(disk.Failed(DiskCall::Write), 0);
        }

        // Nothing was left behind that would pass for a store with its players lost.
        InMemoryServices services(clock, settings);
        BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
        EXPECT_TRUE(services.Players().Find(ann.EntityId));
    }
}

TEST(PlayersStoreOnAFailingDisk, AWriteOrSyncThatFailsAnywhereInACallUndoesItAllAndItsResendIsAppliedOnce) {
    AnnOnAFaultyDisk at;
    auto& [folder, settings, clock, disk, services, ann] = at;
    services::Player player = services.Players().Load(ann.EntityId);
    player.Data.Currencies[1] = 5'000;
    services.Players().Save(player);

    int number = 1;
    for (const DiskCall call : {DiskCall::Write, DiskCall::Sync}) {
        // From the first of the call's writes or syncs to past its last, when it goes through.
        for (int fromCall = 1; fromCall < 20; ++fromCall) {
            SCOPED_TRACE(fmt::format("{} {}", call == DiskCall::Write ? "write" : "sync", fromCall));
            const auto before = ann.Data().Currencies;
            const RunInventoryActionsRequest batch{{{CoinPack}, std::string(32, 'a'), number}};
            const auto send = [&] {
                return ann.Await(
                    ann.Backend.ExecuteFunction({ToString(FunctionName::RunInventoryActions), ToJson(batch)}));
            };

            disk.Fail(call, DiskError::IoError, "", fromCall);
            const bool isAnswered = std::holds_alternative<ExecuteFunctionResult>(send());
            disk.Heal();
            EXPECT_EQ(ann.Data().Currencies[1], before[1] - (isAnswered ? 40 : 0)) << "answered as it was done";

            EXPECT_TRUE(std::holds_alternative<ExecuteFunctionResult>(send()));
            EXPECT_EQ(ann.Data().Currencies[1], before[1] - 40) << "the resend";
            ++number;
            if (isAnswered) break;
        }
    }
}

} // namespace
} // namespace vexa
