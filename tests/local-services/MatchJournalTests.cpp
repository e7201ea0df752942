#include "bot/TeamCreator.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/HostedMatch.h"
#include "local-services/match-server/MatchJournal.h"
#include "local-services/match-server/MatchRecord.h"
#include "local-services/match-server/MatchServer.h"
#include "platform/storage/Files.h"
#include "tests/core/CapturedLog.h"
#include "tests/platform/messaging/InMemoryNetwork.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* JournalName = "matches.sqlite";

/// Matches against the AI opponent whose players never come, on a journal in a folder of their own.
class JournaledMatches {
public:
    explicit JournaledMatches(const std::filesystem::path& folder) : _journal(Made(folder) / JournalName) {}

    void Open(int count) {
        for (int match = _opened; match < _opened + count; ++match) {
            const std::string id = "player" + std::to_string(match);
            const auto [team, cards] = TeamCreator::CreateOpposingTeam({}, {}, _chances.Hidden.NextSeed());
            _server.Open(
                {.EntityTicketIds = {{id, "ticket" + std::to_string(match)}},
                 .PlayerDataChunks = {{.EntityId = id, .PartialEntityItemInstanceList = cards, .Team = team}}});
        }
        _opened += count;
    }

    std::vector<Seat> Reopen() { return _server.Reopen(); }
    MatchServer& Server() { return _server; }

    void Run(std::chrono::milliseconds time, std::chrono::milliseconds step = GameSimulation::TickLength) {
        for (; time > 0ms; time -= step) {
            _clock.Advance(step);
            _server.Update();
        }
    }

private:
    static const std::filesystem::path& Made(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }

    int _opened = 0;
    ManualClock _clock;
    Chances _chances{3};
    InMemoryNetwork _network;
    MatchJournal _journal;
    MatchServer _server{_network, "127.0.0.1", 0,
                        _clock,   _chances,    TitleContent::Parse(TitleContent::BuiltInText()).Matches,
                        &_journal};
};

/// What a kill leaves behind: the files as they are while the journal is open, with its write-ahead log.
void CopyAsKilled(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const char* suffix : {"", "-wal"}) {
        const auto name = std::string(JournalName) + suffix;
        std::filesystem::copy_file(from / name, to / name);
    }
}

void Change(const std::filesystem::path& folder, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / JournalName).c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// Plays `count` matches until 10 s after they have started without their players, and leaves the journal that a kill
/// would then leave in each of `copies`.
void PlayAndKill(const TemporaryFolder& folder, int count, std::initializer_list<const char*> copies) {
    JournaledMatches matches(folder / "first");
    matches.Open(count);
    matches.Run(HostedMatch::ArrivalTime + 10s);
    for (const char* copy : copies) CopyAsKilled(folder / "first", folder / copy);
}

std::vector<MatchJournal::Entry> Read(const std::filesystem::path& folder) {
    return MatchJournal(folder / JournalName).ReadAll();
}

TEST(MatchJournal, AMatchThatCannotBeReadEndsWithoutRewardAndTheOthersGoOn) {
    const TemporaryFolder folder;
    PlayAndKill(folder, 3, {"kept"});
    const auto before = Read(folder / "kept");
    ASSERT_THAT(before, SizeIs(3));
    ASSERT_GT(before[0].LastTick, 200);
    ASSERT_THAT(before[2].Ticks, testing::Not(IsEmpty())) << "the AI opponent has played";

    Change(folder / "kept", "UPDATE matches SET setup = x'01ff' WHERE rowid = 2");
    Change(folder / "kept", "UPDATE ticks SET inputs = x'010203' WHERE match_id = (SELECT match_id FROM matches "
                            "WHERE rowid = 3)");

    const CapturedLog log;
    JournaledMatches again(folder / "kept");
    const auto seats = again.Reopen();
    ASSERT_THAT(seats, SizeIs(1));
    EXPECT_EQ(seats[0].TicketId, "ticket0");
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr(before[1].MatchId), HasSubstr(before[2].MatchId)));

    again.Run(1s);
    const auto after = Read(folder / "kept");
    ASSERT_THAT(after, SizeIs(1));
    EXPECT_EQ(after[0].LastTick, before[0].LastTick + GameTicksPerSecond);
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST(MatchJournal, AReopenedMatchStandsStillUntilItsPlayerIsBackOrHasStayedAwayTooLong) {
    const TemporaryFolder folder;
    PlayAndKill(folder, 1, {"kept"});
    // As if the player had come before the kill.
    Change(folder / "kept", "UPDATE matches SET arrived = 1");
    const int lastTick = Read(folder / "kept").at(0).LastTick;

    JournaledMatches again(folder / "kept");
    ASSERT_THAT(again.Reopen(), SizeIs(1));
    again.Run(HostedMatch::ReturnTime - 1s);
    EXPECT_EQ(Read(folder / "kept").at(0).LastTick, lastTick) << "the AI opponent played on alone";

    again.Run(2s);
    EXPECT_GT(Read(folder / "kept").at(0).LastTick, lastTick);
}

TEST(MatchJournal, TheAiOpponentGoesOnAsIfItHadNotStopped) {
    const TemporaryFolder folder;
    JournaledMatches uninterrupted(folder / "uninterrupted");
    JournaledMatches killed(folder / "killed");
    for (JournaledMatches* matches : {&uninterrupted, &killed}) matches->Open(1);
    uninterrupted.Run(HostedMatch::ArrivalTime + 150s);
    killed.Run(HostedMatch::ArrivalTime + 20s);
    CopyAsKilled(folder / "killed", folder / "again");

    const CapturedLog log;
    JournaledMatches again(folder / "again");
    ASSERT_THAT(again.Reopen(), SizeIs(1));
    again.Run(130s);

    const auto expected = Read(folder / "uninterrupted").at(0);
    const auto played = Read(folder / "again").at(0);
    EXPECT_EQ(played.LastTick, expected.LastTick);
    ASSERT_THAT(expected.Ticks, SizeIs(testing::Ge(4u))) << "the AI opponent has launched after the kill too";
    EXPECT_EQ(played.Ticks, expected.Ticks);
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST(MatchJournal, ATornLastTransactionTakesBackOnlyTheTickThatNobodyWasSent) {
    const TemporaryFolder folder;
    PlayAndKill(folder, 2, {"whole", "torn"});
    const auto whole = Read(folder / "whole");

    const auto log = folder / "torn" / (std::string(JournalName) + "-wal");
    std::filesystem::resize_file(log, std::filesystem::file_size(log) - 100);
    const CapturedLog captured;
    const auto torn = Read(folder / "torn");

    ASSERT_THAT(torn, SizeIs(2));
    for (size_t match = 0; match < torn.size(); ++match) {
        EXPECT_EQ(torn[match].LastTick, whole[match].LastTick - 1);
        EXPECT_EQ(torn[match].Setup.Simulation.Seed, whole[match].Setup.Simulation.Seed);
    }
    EXPECT_THAT(captured.Errors, IsEmpty());
}

TEST(MatchJournal, KeepsTheAiOpponentsSeedWholeAndOneOfOneWordAsItWasAlwaysKept) {
    Chances chances(5);
    const auto rules = TitleContent::Parse(TitleContent::BuiltInText()).Matches;
    const MatchSetup alone = MatchSetup::For(
        {.EntityTicketIds = {{"ann", "ticket"}}, .PlayerDataChunks = {{.EntityId = "ann"}}}, rules, chances);
    ASSERT_GT(alone.BotSeed.size(), 1u);

    for (const std::vector<uint32_t>& seed : {alone.BotSeed, std::vector<uint32_t>{7}}) {
        MatchSetup setup = alone;
        setup.BotSeed = seed;
        const auto read = MatchRecord::ReadSetup(MatchRecord::WriteSetup(setup));
        ASSERT_TRUE(read.has_value()) << seed.size();
        EXPECT_EQ(read->BotSeed, seed);
    }
}

TEST(MatchJournal, AMatchIsCreditedOnlyOnceTheTickThatEndedItIsWrittenDown) {
    const TemporaryFolder folder;
    JournaledMatches matches(folder / "matches");
    std::vector<int> writtenWhenFinished;
    const Subscription finished = matches.Server().MatchFinished.Subscribe(
        [&](const MatchOutcome&) { writtenWhenFinished.push_back(Read(folder / "matches").at(0).LastTick); });
    matches.Open(1);
    const int seconds = TitleContent::Parse(TitleContent::BuiltInText()).Matches.Seconds;
    matches.Run(HostedMatch::ArrivalTime + std::chrono::seconds(seconds) + 2s);

    ASSERT_THAT(writtenWhenFinished, SizeIs(1));
    EXPECT_EQ(writtenWhenFinished[0], Read(folder / "matches").at(0).LastTick);
}

TEST(MatchJournal, AMatchWhoseEndCannotBeWrittenDownStaysUntilItIs) {
    const TemporaryFolder folder;
    JournaledMatches matches(folder / "matches");
    int finished = 0;
    const Subscription counted = matches.Server().MatchFinished.Subscribe([&](const MatchOutcome&) { ++finished; });
    matches.Open(1);
    matches.Run(HostedMatch::ArrivalTime + 1s);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "matches" / JournalName).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        const CapturedLog log;
        const int seconds = TitleContent::Parse(TitleContent::BuiltInText()).Matches.Seconds;
        matches.Run(std::chrono::seconds(seconds) + HostedMatch::LingerTime + 5s);
        ASSERT_THAT(log.Errors, testing::Not(IsEmpty())) << "the journal took nothing";
    }
    EXPECT_EQ(finished, 0);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    matches.Run(1s);
    EXPECT_EQ(finished, 1);
}

TEST(MatchJournal, AMatchThatHadEndedLetsNoTicketInAgain) {
    const TemporaryFolder folder;
    JournaledMatches first(folder / "first");
    first.Open(2);
    const int seconds = TitleContent::Parse(TitleContent::BuiltInText()).Matches.Seconds;
    first.Run(HostedMatch::ArrivalTime + std::chrono::seconds(seconds) + 2s);
    first.Open(1);
    first.Run(HostedMatch::ArrivalTime + 5s);
    CopyAsKilled(folder / "first", folder / "kept");

    JournaledMatches again(folder / "kept");
    int finished = 0;
    const Subscription counted = again.Server().MatchFinished.Subscribe([&](const MatchOutcome&) { ++finished; });
    const auto seats = again.Reopen();
    ASSERT_THAT(seats, SizeIs(1)) << "the match that was formed last still runs";
    EXPECT_EQ(seats[0].TicketId, "ticket2");
    again.Run(1s);
    EXPECT_EQ(finished, 2) << "the ended matches are handed to the backend again";
}

TEST(MatchJournal, TheMatchesWriteTheirTicksDownTogetherThoughTheyStartedApart) {
    const TemporaryFolder folder;
    JournaledMatches matches(folder / "matches");
    const auto update = GameSimulation::TickLength / 10;
    for (int match = 0; match < 3; ++match) {
        matches.Open(1);
        matches.Run(3 * update, update);
    }
    matches.Run(HostedMatch::ArrivalTime + 1s, update);

    const auto lastTicks = [&] {
        std::vector<int> ticks;
        for (const MatchJournal::Entry& entry : Read(folder / "matches")) ticks.push_back(entry.LastTick);
        return ticks;
    };
    auto before = lastTicks();
    ASSERT_THAT(before, SizeIs(3));
    int commits = 0;
    for (int step = 0; step < 20; ++step) {
        matches.Run(update, update);
        const auto after = lastTicks();
        commits += after != before;
        before = after;
    }
    EXPECT_EQ(commits, 2) << "one for each tick of all matches";
}

TEST(MatchJournal, AFileThatIsNoJournalIsSetAsideAndANewOneBegun) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "broken");
    WriteFileAtomically(folder / "broken" / JournalName, std::string(4096, 'x'));

    const CapturedLog log;
    JournaledMatches matches(folder / "broken");
    EXPECT_THAT(matches.Reopen(), IsEmpty());
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("could not be read")));
    EXPECT_TRUE(std::filesystem::exists(folder / "broken" / (std::string(JournalName) + ".unreadable")));

    matches.Open(1);
    matches.Run(HostedMatch::ArrivalTime + 1s);
    EXPECT_THAT(Read(folder / "broken"), SizeIs(1));
}

} // namespace
} // namespace vexa::services
