#include "local-services/backend/MatchLedger.h"
#include "platform/storage/Secrets.h"
#include "shared/envelope/Envelope.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/InMemoryServices.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>

namespace vexa {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

std::string NameOf(int player) {
    return "player " + std::to_string(player);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Each flip turns a byte at a place drawn with `chance` into another value.
std::string Flipped(std::string bytes, int count, std::mt19937& chance) {
    std::uniform_int_distribution<size_t> place(0, bytes.size() - 1);
    std::uniform_int_distribution<int> mask(1, 255);
    for (int flip = 0; flip < count; ++flip) bytes[place(chance)] ^= static_cast<char>(mask(chance));
    return bytes;
}

/// What became of a player who logs in again and loads their data, as the game does at its start.
enum class Comeback { Own, Refused, New };

/// A store of fifty players made by the services themselves, in a folder where they have run before.
class DamagedStoreTest : public testing::Test {
protected:
    static constexpr int PlayerCount = 50;

    DamagedStoreTest() {
        std::ofstream(_folder / "key.pem") << "the services' key";
        InMemoryServices services(_clock, Settings());
        for (int player = 0; player < PlayerCount; ++player) {
            BackendCaller caller(services, "services", [&] { services.Update(); }, NameOf(player));
            caller.Do({InventoryAction::CoinStorePurchase(player % 2)});
            _entityIds.push_back(caller.EntityId);
            _data.push_back(caller.Data());
        }
    }

    services::ServicesSettings Settings() const { return {.DataDirectory = _folder.Path()}; }
    std::filesystem::path Store() const { return _folder / "players.sqlite"; }

    Comeback ComeBack(InMemoryServices& services, int player) {
        HttpBackendClient backend(services, "services");
        const auto await = [&](auto task) {
            while (!task.IsDone()) services.Update();
            return task.Result();
        };
        const auto login = await(backend.LoginWithGooglePlayGamesServices({Sha256Hex(NameOf(player)), true}));
        const auto* signedIn = std::get_if<LoginResult>(&login);
        if (!signedIn) return Comeback::Refused;
        if (signedIn->EntityToken.Entity.Id != _entityIds[player]) return Comeback::New;

        const auto answer = await(backend.ExecuteFunction({ToString(FunctionName::GetData), "{}"}));
        const auto* function = std::get_if<ExecuteFunctionResult>(&answer);
        if (!function) return Comeback::Refused;
        const auto result = FromJson<GetDataResult>(function->FunctionResult);
        if (result.IsError()) return Comeback::Refused;
        // Their belongings are what they were; a damaged row that still reads would show here.
        EXPECT_EQ(Deserialize<FlatGetDataResult>(result.Result.value()).Currencies, _data[player].Currencies)
            << NameOf(player);
        return Comeback::Own;
    }

    ManualClock _clock;
    const TemporaryFolder _folder;
    std::vector<std::string> _entityIds;
    std::vector<FlatGetDataResult> _data;
};

TEST_F(DamagedStoreTest, TheServicesRefuseToStartOnADamagedStoreAndLeaveItAsItWas) {
    const std::string sound = ReadBytes(Store());
    std::string fromTheFuture = sound;
    // The schema's format number, which SQLite refuses to read past 4.
    fromTheFuture[47] = 9;
    std::mt19937 chance(25);
    struct Damage {
        std::string Damage;
        std::string Bytes;
    };
    std::vector<Damage> damages = {
        {"truncated to nothing", ""},
        {"no database at all", std::string(sound.size(), 'x')},
        {"a format from the future", fromTheFuture},
        {"200 bytes flipped", Flipped(sound, 200, chance)},
    };
    // A secret's hash is kept in its row and in the index that finds it. Either flipped, the row would no longer be
    // found by its secret and the login would make a new player; only the full check sees it.
    const std::string hash = Sha256Hex(Sha256Hex(NameOf(7)));
    for (size_t place = sound.find(hash); place != std::string::npos; place = sound.find(hash, place + 1)) {
        std::string bytes = sound;
        bytes[place + 5] ^= 1;
        damages.push_back({fmt::format("a secret's hash changed at byte {}", place), bytes});
    }
    ASSERT_EQ(damages.size(), 6u);
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        WriteBytes(Store(), bytes);
        try {
            InMemoryServices services(_clock, Settings());
            ADD_FAILURE() << "The services started";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("The players' store " + Store().string() + " is damaged"),
                                            HasSubstr("Put back a copy of it, or move it aside to start with no "
                                                      "players.")));
        }
        EXPECT_EQ(ReadBytes(Store()), bytes);
    }

    WriteBytes(Store(), sound);
    InMemoryServices services(_clock, Settings());
    EXPECT_EQ(ComeBack(services, 0), Comeback::Own);
}

TEST_F(DamagedStoreTest, AStoreMissingOrEmptyWhereTheServicesHaveNotRunBeforeStartsWithNoPlayers) {
    std::filesystem::remove(_folder / "key.pem");
    for (const bool isThere : {true, false}) {
        SCOPED_TRACE(isThere ? "empty" : "missing");
        std::filesystem::remove(Store());
        if (isThere) WriteBytes(Store(), "");
        InMemoryServices services(_clock, Settings());
        EXPECT_FALSE(services.Players().Find(_entityIds[0]));
    }
}

TEST_F(DamagedStoreTest, EveryFlipIsCaughtAtTheStartOrByTheCallThatMeetsItAndNobodyIsMadeNew) {
    const std::string sound = ReadBytes(Store());
    std::mt19937 chance(2026);
    constexpr int Rounds = 40;
    int refusedAtStart = 0;
    int refusedCalls = 0;
    for (int round = 0; round < Rounds; ++round) {
        const int flips = 1 + round % 4;
        SCOPED_TRACE(fmt::format("round {}, {} bytes flipped", round, flips));
        WriteBytes(Store(), Flipped(sound, flips, chance));
        try {
            InMemoryServices services(_clock, Settings());
            const CapturedLog log;
            for (int player = 0; player < PlayerCount; ++player) {
                const Comeback comeback = ComeBack(services, player);
                EXPECT_NE(comeback, Comeback::New) << NameOf(player);
                if (comeback == Comeback::Refused) {
                    ++refusedCalls;
                    // Named where the operator looks.
                    EXPECT_THAT(log.Errors, Contains(HasSubstr(_entityIds[player]))) << NameOf(player);
                }
            }
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("is damaged"));
            ++refusedAtStart;
        }
    }
    RecordProperty("RefusedAtStart", refusedAtStart);
    RecordProperty("RefusedCalls", refusedCalls);
    std::printf("%d of %d damaged stores refused at the start; %d calls refused in the rest\n", refusedAtStart, Rounds,
                refusedCalls);
}

TEST_F(DamagedStoreTest, ARowThatCannotBeReadFailsItsPlayersCallsAndNeverMakesThemNew) {
    InMemoryServices services(_clock, Settings());
    {
        Database beside(Store());
        // A write by an older version drops the row's checksum; a byte changed on the disk passes by no trigger.
        beside.ExecuteScript("DROP TRIGGER player_rewritten");
        beside.Execute("UPDATE players SET data = zeroblob(64) WHERE entity_id = ?", _entityIds[3]);
        beside.Execute("UPDATE players SET data = data || x'00' WHERE entity_id = ?", _entityIds[4]);
        // Their sign-in is still there, and would find nobody.
        beside.ExecuteScript("PRAGMA foreign_keys = OFF");
        beside.Execute("DELETE FROM players WHERE entity_id = ?", _entityIds[6]);
    }

    const CapturedLog log;
    for (const int player : {3, 4, 6}) {
        EXPECT_EQ(ComeBack(services, player), Comeback::Refused) << NameOf(player);
        EXPECT_THAT(log.Errors, Contains(HasSubstr(_entityIds[player])));
    }
    EXPECT_EQ(ComeBack(services, 5), Comeback::Own);
    EXPECT_EQ(services.Players().ByTrophies(0, PlayerCount).size(), PlayerCount - 3u);
}

TEST(MatchLedgerTest, AStoreThatCannotBeWrittenIsSaidOnceAsItStartsFailingAndOnceAsItStops) {
    using namespace services;
    ManualClock clock;
    Chances chances{1};
    BackendContext context{"", TitleContent::Parse(TitleContent::BuiltInText()), clock, chances};
    context.Players.Save({"kept", "account", {}, context.Title.NewPlayer});
    MatchLedger ledger(context);

    const CapturedLog log;
    context.Store.Execute("PRAGMA query_only = ON");
    ledger.Credit({"match", {{"kept", MatchResult::Win, 30, 0, 0, {}}}});
    for (int second = 0; second < 5; ++second) {
        clock.Advance(MatchLedger::RetryInterval);
        ledger.Update();
    }
    context.Store.Execute("PRAGMA query_only = OFF");
    clock.Advance(MatchLedger::RetryInterval);
    ledger.Update();

    EXPECT_THAT(log.Errors, testing::ElementsAre(HasSubstr("could not be credited yet")));
    EXPECT_THAT(log.Infos, testing::ElementsAre(HasSubstr("after 6 tries that failed")));
    EXPECT_EQ(context.Players.Load("kept").Data.CurrentTrophies, context.Title.NewPlayer.CurrentTrophies + 30);
}

TEST(MatchLedgerTest, AMatchWhosePlayerIsGoneIsSettledWithTheOthersOnceAndSaidOnce) {
    using namespace services;
    ManualClock clock;
    Chances chances{1};
    BackendContext context{"", TitleContent::Parse(TitleContent::BuiltInText()), clock, chances};
    const Player kept{"kept", "account", {}, context.Title.NewPlayer};
    context.Players.Save(kept);
    MatchLedger ledger(context);
    std::vector<std::string> credited;
    const Subscription told = ledger.Credited.Subscribe([&](const std::string& id) { credited.push_back(id); });

    const CapturedLog log;
    const MatchOutcome outcome{"match", {{"gone", MatchResult::Win, 30, 0, 0, {}}, {"kept", MatchResult::Lose, -20}}};
    ledger.Credit(outcome);
    for (int second = 0; second < 3; ++second) {
        clock.Advance(MatchLedger::RetryInterval);
        ledger.Update();
    }
    ledger.Credit(outcome);

    EXPECT_EQ(credited, (std::vector<std::string>{"match", "match"}));
    EXPECT_EQ(context.Players.Load("kept").Data.CurrentTrophies, kept.Data.CurrentTrophies - 20);
    EXPECT_THAT(log.Warnings, testing::ElementsAre(AllOf(HasSubstr("match"), HasSubstr("gone"))));
    EXPECT_TRUE(log.Errors.empty());
}

} // namespace
} // namespace vexa
