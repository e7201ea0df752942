/*
 * Checks that a batch of inventory actions sent again is not applied again, through restarts and
 * changes of the store's tables too. A batch can carry a run id and the number of its first
 * action; from these the services tell which actions they have applied, and they answer for those
 * with the crushes they kept. The upgrade tests share a pattern: services fill a data folder and
 * are closed, raw SQL gives `players.sqlite` another shape or another writer's rows, and new
 * services on the same folder get the same batches again.
 */
#include "shared/envelope/Envelope.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/ServicesTest.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BatchTest = ServicesTest;

// One pack takes 40 of currency 1 and gives 500 of currency 0; the sums in these tests rest on
// that.
const InventoryAction CoinPack = InventoryAction::CoinStorePurchase(0);
const InventoryAction Crush = InventoryAction::PurchaseAndCrushMarble(0, MarblePurchaseCount::Single);

// Actions are numbered from `first`, and those up to the last number kept for the run are skipped.
// Sent from 1, the pack is 1 and the crush 2; a pack added behind them is 3 and is the only one
// applied; the later crush is sent as 4.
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
    // The index is the crush's place in its batch, counted from 0, and not its number in the run:
    // number 4, sent alone below, comes back as index 0.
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

    // None of these may be taken for a repeat: another run has its own numbering, and without a
    // first number there is nothing to compare, even when the run is known.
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
        // Each case has a player of its own, because the runs of an earlier case would count
        // towards the eight.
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
        // With 8 runs the resend is skipped, and 5,000 - 320 = 4,680 is left. With 9 the first run
        // has been forgotten, so its batch counts as new, and 5,000 - 400 = 4,600 is left.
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
        // The scope closes the services before the tables beneath them are rebuilt.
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
        // A primary key on `entity_id` alone leaves room for one run a player, so the copy works
        // because ann has sent only one.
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

TEST(BatchUpgradeTest, AnOlderVersionGoesOnWritingAStoreThatThisOneHasOpenedAndWhatItWroteHolds) {
    ManualClock clock;
    const TemporaryFolder folder;
    const services::ServicesSettings settings{.DataDirectory = folder.Path()};
    const auto batchOf = [](char run) { return RunInventoryActionsRequest{{{CoinPack}, std::string(32, run), 1}}; };
    std::string entityId;
    {
        InMemoryServices services(clock, settings);
        BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
        services::Player player = services.Players().Load(ann.EntityId);
        player.Data.Currencies[1] = 5'000;
        services.Players().Save(player);
        ann.Call(batchOf('a'));
        ann.Call(batchOf('b'));
        entityId = ann.EntityId;
    }

    std::vector<int> writtenByTheOlder;
    {
        // The older version's own statements, word for word: it reads the latest run of its player, and writes a
        // player with a value for each of its five columns.
        Database store(folder / "players.sqlite");
        // The older version takes the first row it gets for its player, so `action_runs` has to
        // show the latest run, `b`, and not `a`.
        Rows latest = store.Query("SELECT run_id, last_number, crushes FROM action_runs WHERE entity_id = ?", entityId);
        ASSERT_TRUE(latest.Next());
        EXPECT_EQ(latest.Text(0), std::string(32, 'b'));
        EXPECT_EQ(latest.Integer(1), 1);

        Rows row = store.Query("SELECT * FROM players WHERE entity_id = ?", entityId);
        ASSERT_TRUE(row.Next());
        FlatGetDataResult data = ReadFlatBuffer<FlatGetDataResult>(row.Blob(4));
        data.Currencies[1] -= 40;
        writtenByTheOlder = data.Currencies;
        // SQLite refuses an INSERT without column names when the number of values differs from
        // that of the columns, so a sixth column in `players` would stop the older version here.
        // The statement also names no checksum, and the row must still load below.
        store.Execute("INSERT INTO players VALUES (?1, ?2, ?3, ?4, ?5) "
                      "ON CONFLICT DO UPDATE SET trophies = ?3, last_login = ?4, data = ?5",
                      entityId, row.Text(1), row.Integer(2), row.Integer(3), WriteFlatBuffer(data));
        // On a conflict this puts run `c` in the place of `b`, and does nothing itself to keep
        // `b`. The resends below are still expected to be skipped for all three.
        store.Execute("INSERT INTO action_runs VALUES (?1, ?2, ?3, ?4) "
                      "ON CONFLICT DO UPDATE SET run_id = ?2, last_number = ?3, crushes = ?4",
                      entityId, std::string(32, 'c'), 1, "{}");
    }

    InMemoryServices services(clock, settings);
    BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
    ASSERT_EQ(ann.EntityId, entityId);
    EXPECT_EQ(ann.Data().Currencies, writtenByTheOlder);
    // Each of the three runs sends its batch again: none is applied twice, whichever version applied it.
    for (const char run : {'a', 'b', 'c'}) ann.Call(batchOf(run));
    EXPECT_EQ(ann.Data().Currencies, writtenByTheOlder);
}

TEST(BatchUpgradeTest, AStoreThatKeptEveryRunInOneTableAndEachChecksumInItsRowIsCarriedOver) {
    ManualClock clock;
    const TemporaryFolder folder;
    const services::ServicesSettings settings{.DataDirectory = folder.Path()};
    const auto batchOf = [](char run) { return RunInventoryActionsRequest{{{CoinPack}, std::string(32, run), 1}}; };
    std::vector<int> holdings;
    {
        InMemoryServices services(clock, settings);
        BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
        services::Player player = services.Players().Load(ann.EntityId);
        player.Data.Currencies[1] = 5'000;
        services.Players().Save(player);
        for (const char run : {'a', 'b', 'c'}) ann.Call(batchOf(run));
        holdings = ann.Data().Currencies;
    }
    {
        // As the tables were while every run was kept in one and the checksum in the player's row.
        Database store(folder / "players.sqlite");
        // The triggers go first, so that neither fires while the tables are reshaped.
        // `earlier_action_runs` already has the five columns and is copied whole; the rows of
        // `action_runs` lack `used` and are given 100. The checksums are copied into `players`
        // before their own table is dropped.
        store.ExecuteScript(R"(
            DROP TRIGGER action_run_stepped_back;
            DROP TRIGGER player_rewritten;
            CREATE TABLE every_run (
                entity_id   TEXT NOT NULL REFERENCES players,
                run_id      TEXT NOT NULL,
                last_number INTEGER NOT NULL,
                crushes     TEXT NOT NULL,
                used        INTEGER NOT NULL,
                PRIMARY KEY (entity_id, run_id));
            INSERT INTO every_run SELECT * FROM earlier_action_runs;
            INSERT INTO every_run SELECT *, 100 FROM action_runs;
            DROP TABLE action_runs;
            DROP TABLE earlier_action_runs;
            ALTER TABLE every_run RENAME TO action_runs;
            ALTER TABLE players ADD COLUMN checksum TEXT;
            UPDATE players SET checksum = (SELECT checksum FROM player_checksums WHERE entity_id = players.entity_id);
            DROP TABLE player_checksums;
        )");
    }

    InMemoryServices services(clock, settings);
    BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
    for (const char run : {'a', 'b', 'c'}) ann.Call(batchOf(run));
    EXPECT_EQ(ann.Data().Currencies, holdings);

    Database store(folder / "players.sqlite");
    // Shows that opening the store brought it to the new shape: `players` is back to five columns,
    // the checksums are in their own table, and `action_runs` gives `c`, the latest run. The older
    // version's statements in the test above rely on the first and the last of these.
    Rows shape = store.Query("SELECT (SELECT count(*) FROM pragma_table_info('players')), "
                             "(SELECT count(*) FROM player_checksums), (SELECT run_id FROM action_runs)");
    ASSERT_TRUE(shape.Next());
    EXPECT_EQ(shape.Integer(0), 5);
    EXPECT_GT(shape.Integer(1), 0);
    EXPECT_EQ(shape.Text(2), std::string(32, 'c'));
}

TEST(BatchStoreTest, ARunWhoseKeptCrushesCannotBeReadFailsItsCallAsDamageNamingThePlayer) {
    ManualClock clock;
    const TemporaryFolder folder;
    InMemoryServices services(clock, {.DataDirectory = folder.Path()});
    BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
    const RunInventoryActionsRequest batch{{{CoinPack}, std::string(32, 'a'), 1}};
    ann.Call(batch);
    const auto holdings = ann.Data().Currencies;
    // The temporary `Database` closes at the end of the statement while the services keep running,
    // so they meet the damage when the batch is sent again. The text breaks off inside a JSON
    // string.
    Database(folder / "players.sqlite")
        .Execute("UPDATE action_runs SET crushes = '{\"Marb' WHERE entity_id = ?", ann.EntityId);

    const CapturedLog log;
    const auto answer =
        ann.Await(ann.Backend.ExecuteFunction({ToString(FunctionName::RunInventoryActions), ToJson(batch)}));
    const auto* refusal = std::get_if<PlayFabError>(&answer);
    ASSERT_TRUE(refusal);
    // Not the caller's bad input: the store's, said where the operator looks.
    EXPECT_NE(refusal->Error, PlayFabErrorCode::InvalidParams);
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr(ann.EntityId)));
    EXPECT_EQ(ann.Data().Currencies, holdings);
}

TEST_F(BatchTest, OneCallTakesOnlySoManyActionsAndItsRefusalsAreCountedInTheLogNotALineEach) {
    const auto before = _ann.Data().Currencies;
    const auto refusal = [&](size_t count) {
        return _ann.Call(RunInventoryActionsRequest{{std::vector(count, CoinPack)}}).DorvoError;
    };

    const CapturedLog log;
    // One action over the limit refuses the whole call, so not even the first pack is bought.
    EXPECT_EQ(refusal(InventoryActionRequestPiece::MaxActions + 1), DorvoError::InvalidArgument);
    EXPECT_EQ(_ann.Data().Currencies, before);
    // Said as the first of its kind, to be counted with any that follow.
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("InvalidArgument")));

    EXPECT_EQ(refusal(InventoryActionRequestPiece::MaxActions), std::nullopt);
    // The full batch buys packs until less than 40 is left: from 130 it would buy three and leave
    // 10, which is 130 % 40. This needs `MaxActions` to be more than the packs that the balance
    // can pay for.
    EXPECT_EQ(_ann.Data().Currencies[1], before[1] % 40);
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("InvalidArgument"), HasSubstr("InsufficientFunds")));

    // Calls that follow, each with a refusal, are said together once the next report is due.
    constexpr int More = 5;
    // Running out of funds is no error of the call, so `DorvoError` stays empty while the log
    // counts the refusal. The first of that kind has been said already, so these five wait for the
    // report. `InvalidArgument` was not repeated and gets no second line.
    for (int call = 0; call < More; ++call) EXPECT_EQ(refusal(1), std::nullopt);
    EXPECT_EQ(log.Warnings.size(), 2U);
    _clock.Advance(RefusalTally::Interval);
    _services.Update();
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("InvalidArgument"), HasSubstr("InsufficientFunds"),
                                          HasSubstr(fmt::format("InsufficientFunds: {} times", More))));
}

} // namespace
} // namespace vexa
