#include "tests/core/CapturedLog.h"
#include "tests/local-services/ServicesTest.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BatchTest = ServicesTest;

const InventoryAction CoinPack = InventoryAction::CoinStorePurchase(0);
const InventoryAction Crush = InventoryAction::PurchaseAndCrushMarble(0, MarblePurchaseCount::Single);

TEST_F(BatchTest, ANumberedActionIsAppliedOnceAndACrushAnsweredAgainWithWhatItGave) {
    services::Player player = _services.Players().Load(_ann.EntityId);
    player.Data.Currencies[1] = 5'000;
    _services.Players().Save(player);
    const std::string run(32, 'a');
    const auto send = [&](std::optional<std::string> runId, std::optional<int32_t> first,
                          std::vector<InventoryAction> actions) {
        return _ann.Call(RunInventoryActionsRequest{{std::move(actions), std::move(runId), first}})
            .InventoryActionResultPiece.MarbleCrushResultPointers;
    };
    const auto holdings = [&] {
        const auto data = _ann.Data();
        return std::tuple(data.Currencies, data.Marbles, data.EntityItems);
    };
    const auto onePackMore = [&](auto held) {
        std::get<0>(held)[0] += 500;
        std::get<0>(held)[1] -= 40;
        return held;
    };

    const auto firstCrush = send(run, 1, {CoinPack, Crush});
    ASSERT_EQ(firstCrush.size(), 1u);
    ASSERT_EQ(firstCrush[0].Index, 1);
    const auto once = holdings();

    EXPECT_EQ(send(run, 1, {CoinPack, Crush}), firstCrush) << "the same batch again";
    EXPECT_EQ(holdings(), once);

    EXPECT_EQ(send(run, 1, {CoinPack, Crush, CoinPack}), firstCrush) << "with a newer action behind it";
    EXPECT_EQ(holdings(), onePackMore(once));

    const auto later = holdings();
    const auto secondCrush = send(run, 4, {Crush});
    ASSERT_EQ(secondCrush.size(), 1u);
    EXPECT_EQ(secondCrush[0].Index, 0);
    EXPECT_NE(holdings(), later);

    const struct {
        std::optional<std::string> RunId;
        std::optional<int32_t> First;
    } freshStarts[] = {{std::string(32, 'b'), 1}, {std::nullopt, std::nullopt}, {run, std::nullopt}};
    for (const auto& [runId, first] : freshStarts) {
        const auto before = holdings();
        EXPECT_TRUE(send(runId, first, {CoinPack}).empty());
        EXPECT_EQ(holdings(), onePackMore(before)) << runId.value_or("no run") << " " << first.value_or(0);
    }
}

TEST_F(BatchTest, EachDeviceOfAPlayerHasItsResendSkippedForThePlayersLastEightRuns) {
    const struct {
        int Runs;
        bool IsResendApplied;
    } cases[] = {{2, false}, {8, false}, {9, true}};
    for (const auto& [runs, isResendApplied] : cases) {
        SCOPED_TRACE(fmt::format("{} runs", runs));
        BackendCaller player = LogIn(fmt::format("a player of {} devices", runs));
        services::Player stored = _services.Players().Load(player.EntityId);
        stored.Data.Currencies[1] = 5'000;
        _services.Players().Save(stored);
        const auto send = [&](int run) {
            player.Call(RunInventoryActionsRequest{{{CoinPack}, std::string(32, static_cast<char>('a' + run)), 1}});
        };

        // Each device buys once; the first one's answer is lost, and it sends its batch again.
        for (int run = 0; run < runs; ++run) send(run);
        send(0);
        EXPECT_EQ(player.Data().Currencies[1], 5'000 - 40 * (runs + (isResendApplied ? 1 : 0)));
    }
}

TEST(BatchUpgradeTest, ABatchAppliedByAStoreThatKeptOneRunAPlayerIsSkippedAfterTheUpgrade) {
    ManualClock clock;
    const TemporaryFolder folder;
    const services::ServicesSettings settings{.DataDirectory = folder.Path()};
    const RunInventoryActionsRequest batch{{{CoinPack, Crush}, std::string(32, 'a'), 1}};
    std::string entityId;
    std::vector<MarbleCrushResultPointer> firstCrush;
    std::vector<int> holdings;
    {
        InMemoryServices services(clock, settings);
        BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
        services::Player player = services.Players().Load(ann.EntityId);
        player.Data.Currencies[1] = 5'000;
        services.Players().Save(player);
        firstCrush = ann.Call(batch).InventoryActionResultPiece.MarbleCrushResultPointers;
        holdings = ann.Data().Currencies;
        entityId = ann.EntityId;
    }
    {
        // As the table was before runs were kept per device.
        Database store(folder / "players.sqlite");
        store.ExecuteScript(R"(
            CREATE TABLE one_run (
                entity_id   TEXT PRIMARY KEY REFERENCES players,
                run_id      TEXT NOT NULL,
                last_number INTEGER NOT NULL,
                crushes     TEXT NOT NULL);
            INSERT INTO one_run SELECT entity_id, run_id, last_number, crushes FROM action_runs;
            DROP TABLE action_runs;
            ALTER TABLE one_run RENAME TO action_runs;
        )");
    }

    InMemoryServices services(clock, settings);
    BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
    ASSERT_EQ(ann.EntityId, entityId);
    EXPECT_EQ(ann.Call(batch).InventoryActionResultPiece.MarbleCrushResultPointers, firstCrush);
    EXPECT_EQ(ann.Data().Currencies, holdings);
}

TEST_F(BatchTest, OneCallTakesOnlySoManyActionsAndLogsItsRefusalsInOneLine) {
    const auto before = _ann.Data().Currencies;
    const auto refusal = [&](size_t count) {
        return _ann.Call(RunInventoryActionsRequest{{std::vector(count, CoinPack)}}).DorvoError;
    };

    const CapturedLog log;
    EXPECT_EQ(refusal(InventoryActionRequestPiece::MaxActions + 1), DorvoError::InvalidArgument);
    EXPECT_EQ(_ann.Data().Currencies, before);
    EXPECT_TRUE(log.Warnings.empty());

    EXPECT_EQ(refusal(InventoryActionRequestPiece::MaxActions), std::nullopt);
    EXPECT_EQ(_ann.Data().Currencies[1], before[1] % 40);
    const int refused = static_cast<int>(InventoryActionRequestPiece::MaxActions) - before[1] / 40;
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr(fmt::format("{} InsufficientFunds", refused))));
}

} // namespace
} // namespace vexa
