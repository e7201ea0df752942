/*
 * Plays matches against the AI opponent on a hand-moved clock and an in-memory network, then
 * copies, damages or blocks the SQLite journal they are written to and checks what a server makes
 * of it. A typical test lets PlayAndKill leave copies of a running journal, builds a fresh
 * JournaledMatches on a copy, calls Reopen and Run, and compares what Read returns before and
 * after. Other tests wrap the same steps in a FaultyDisk or hold the journal locked. Time moves in
 * Run alone, so expected ticks can be stated exactly, and opening or reconnecting costs none.
 */
#include "bot/TeamCreator.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/HostedMatch.h"
#include "local-services/match-server/MatchJournal.h"
#include "local-services/match-server/MatchRecord.h"
#include "local-services/match-server/MatchServer.h"
#include "platform/storage/Files.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/support/MatchGuest.h"
#include "tests/platform/messaging/InMemoryNetwork.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Tests append to this name to reach the files beside it: "-wal" for SQLite's write-ahead log and
// ".unreadable" for a journal that has been set aside.
constexpr const char* JournalName = "matches.sqlite";

/// Matches against the AI opponent, on a journal in a folder of their own. Each player comes at once, and then only
/// watches: their match starts after the introduction, and the AI opponent plays it alone.
class JournaledMatches {
public:
    // SQLite creates a missing file but not the folders above it, so Made has to run before the
    // journal is given its path.
    explicit JournaledMatches(const std::filesystem::path& folder) : _journal(Made(folder) / JournalName) {}

    // Numbering goes on from the matches opened before: after Open(1), Open(2) adds player1 and
    // player2 with ticket1 and ticket2. Tests rely on this when they name a ticket. A match gets a
    // single player here, so its opponent is the AI.
    void Open(int count) {
        for (int match = _opened; match < _opened + count; ++match) {
            const std::string id = "player" + std::to_string(match);
            // The cards are drawn from the same chances that the server uses, and these start from
            // the same number in each JournaledMatches. Two of them that are given the same calls
            // therefore play alike, which the tests comparing separate runs depend on.
            const auto [team, cards] = TeamCreator::CreateOpposingTeam({}, {}, _chances.Hidden.NextSeed());
            Cards.push_back(cards);
            _server.Open(
                {.EntityTicketIds = {{id, "ticket" + std::to_string(match)}},
                 .PlayerDataChunks = {{.EntityId = id, .PartialEntityItemInstanceList = cards, .Team = team}}});
            Arrive("ticket" + std::to_string(match));
        }
        // Raised only after the loop, whose bound reads it: counting up inside would move the end
        // away with each match.
        _opened += count;
    }

    /// With `playersReturn`, the players of the matches that go on are back before any time passes.
    std::vector<Seat> Reopen(bool playersReturn = true, const std::function<bool(const std::string&)>& isSettled = {}) {
        // The seats are those that the server still lets in. A test that passes false for
        // playersReturn can bring a player back later by handing a seat's ticket to Arrive.
        auto seats = _server.Reopen(isSettled);
        if (playersReturn) {
            for (const Seat& seat : seats) Arrive(seat.TicketId);
        }
        return seats;
    }

    /// A player connects, without any time passing.
    void Arrive(const std::string& ticketId) {
        // The guest gets no cards, as it only watches. A deque leaves its elements where they are
        // as it grows, so guests that connected earlier are not moved by this one.
        MatchGuest& watcher = _watchers.emplace_back(_network, _clock, std::vector<EntityItemInstance>{});
        watcher.Connect(Address(), ticketId);
        // Server and guest take turns, so that what one sends can be answered by the other in the
        // same round or the next. The clock stands still meanwhile.
        for (int round = 0; round < 3; ++round) {
            _server.Update();
            watcher.Update();
        }
    }

    MatchServer& Server() { return _server; }
    InMemoryNetwork& Network() { return _network; }
    const Clock& Time() const { return _clock; }
    // The server was given port 0, which leaves the choice of a port open, so the number has to be
    // asked of it.
    std::string Address() const { return "127.0.0.1:" + std::to_string(_server.Port()); }

    // Moves the clock in whole steps, the last one included: 25 ms in steps of 10 ms move it by 30
    // ms. In a step the server comes first, then the watchers and then the callback, so the
    // callback sees what the watchers have just been told.
    void Run(std::chrono::milliseconds time, std::chrono::milliseconds step = GameSimulation::TickLength,
             const std::function<void()>& afterEachStep = {}) {
        for (; time > 0ms; time -= step) {
            _clock.Advance(step);
            _server.Update();
            for (MatchGuest& watcher : _watchers) watcher.Update();
            if (afterEachStep) afterEachStep();
        }
    }

    /// By match: the cards of its player.
    std::vector<std::vector<EntityItemInstance>> Cards;

private:
    // Hands its argument back so that the folder can be made within the constructor's initializer
    // list.
    static const std::filesystem::path& Made(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }

    int _opened = 0;
    ManualClock _clock;
    Chances _chances{3};
    InMemoryNetwork _network;
    MatchJournal _journal;
    std::deque<MatchGuest> _watchers;
    // Has to stay the last member. It is handed the network, the clock, the chances and the
    // journal, and members are built in the order of their declaration and destroyed in reverse,
    // so the server is gone before the things it was given.
    MatchServer _server{_network, "127.0.0.1", 0,
                        _clock,   _chances,    TitleContent::Parse(TitleContent::BuiltInText()).Matches,
                        &_journal};
};

/// What a kill leaves behind: the files as they are while the journal is open, with its write-ahead log.
void CopyAsKilled(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    // Commits stay in the log until SQLite moves them into the main file, so the main file alone
    // would lack the newest ticks. Closing the last connection folds the log in and removes it, so
    // a source has to be copied while it is open or untouched since. The target must be new, as
    // copy_file refuses to replace a file.
    for (const char* suffix : {"", "-wal"}) {
        const auto name = std::string(JournalName) + suffix;
        std::filesystem::copy_file(from / name, to / name);
    }
}

// Works on a copy that no server has open. The connection also sees what is still in the log, and
// folds it into the file as it closes.
void Change(const std::filesystem::path& folder, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / JournalName).c_str(), &database), SQLITE_OK);
    // Only an expectation, so that the connection is closed even when the statement fails.
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

/// Plays `count` matches for a while, and leaves the journal that a kill would then leave in each of `copies`.
void PlayAndKill(const TemporaryFolder& folder, int count, const std::vector<std::string>& copies) {
    // Still open while the copies are made, as its destructor would close the journal in an
    // orderly way. The clock does not move between the copies, so they hold the same ticks and one
    // can serve as the reference for another.
    JournaledMatches matches(folder / "first");
    matches.Open(count);
    matches.Run(HostedMatch::ArrivalTime + 10s);
    for (const std::string& copy : copies) CopyAsKilled(folder / "first", folder / copy);
}

// Opens the journal on a connection of its own and closes it again, so the result is what has been
// committed, not what a running server holds in memory. On a killed copy this also folds the log
// into the file, so a test that needs the log must use it first.
std::vector<MatchJournal::Entry> Read(const std::filesystem::path& folder) {
    return MatchJournal(folder / JournalName).ReadAll();
}

/// The files in the folder that have been set aside.
std::vector<std::string> SetAside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().filename().string().find("unreadable") != std::string::npos) {
            names.push_back(file.path().filename());
        }
    }
    // A directory is listed in no particular order, and the tests compare the names in sequence.
    std::ranges::sort(names);
    return names;
}

// Leaves the ids out, as it also compares matches from separate runs. Where both journals are
// copies of one run, the tests compare the ids through IdsOf as well.
void ExpectTheSameMatches(const std::vector<MatchJournal::Entry>& played,
                          const std::vector<MatchJournal::Entry>& expected) {
    ASSERT_EQ(played.size(), expected.size());
    for (size_t match = 0; match < played.size(); ++match) {
        EXPECT_EQ(played[match].LastTick, expected[match].LastTick);
        EXPECT_EQ(played[match].Ticks, expected[match].Ticks);
    }
}

std::vector<std::string> IdsOf(const std::vector<MatchJournal::Entry>& entries) {
    std::vector<std::string> ids;
    for (const auto& entry : entries) ids.push_back(entry.MatchId);
    return ids;
}

/// Fills a page of the index on the matches' ids with nonsense: reading the matches passes it over.
void DamageTheIndex(const std::filesystem::path& folder) {
    const auto file = folder / JournalName;
    int64_t page = 0;
    int64_t pageSize = 0;
    {
        // The connection lives in a block of its own: the bytes below may be read and replaced
        // only after it has closed and the log has been folded in, or the log could cover the
        // damage.
        Database database(file);
        // SQLite gives this name to the index that it makes by itself for the first unique or
        // primary key of the table.
        Rows root = database.Query("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_matches_1'");
        ASSERT_TRUE(root.Next());
        page = root.Integer(0);
        Rows size = database.Query("PRAGMA page_size");
        ASSERT_TRUE(size.Next());
        pageSize = size.Integer(0);
    }
    ASSERT_FALSE(std::filesystem::exists(folder / (std::string(JournalName) + "-wal")));
    std::string bytes = ReadWholeFile(file);
    // SQLite counts pages from 1. Page 3 with pages of 4096 bytes covers bytes 8192 to 12287, and
    // no neighbouring page is touched.
    for (int64_t at = (page - 1) * pageSize; at < page * pageSize; ++at) bytes[at] = static_cast<char>(at * 37);
    WriteFileAtomically(file, bytes);
}

/// The last tick of the one match that is written down, as another connection sees it.
int CommittedTick(const std::filesystem::path& folder) {
    Database reader(folder / JournalName, DatabaseAccess::ReadOnly);
    Rows rows = reader.Query("SELECT last_tick FROM matches");
    return rows.Next() ? static_cast<int>(rows.Integer(0)) : -1;
}

/// One match, and its player's client, which is told the ticks.
struct PlayedMatch {
    // The match has to be opened first: the guest is built with the cards that Open deals. It then
    // connects with the ticket that the watcher used already.
    explicit PlayedMatch(const std::filesystem::path& folder) : Matches(folder) {
        Matches.Open(1);
        Guest.emplace(Matches.Network(), Matches.Time(), Matches.Cards.at(0));
        Guest->Connect(Matches.Address(), "ticket0");
    }

    void Run(std::chrono::milliseconds time, const std::function<void()>& afterEachStep = {}) {
        // The guest is updated after the server has run and before the callback, so the callback
        // sees the ticks that were told in this very step.
        Matches.Run(time, GameSimulation::TickLength, [&] {
            Guest->Update();
            if (afterEachStep) afterEachStep();
        });
    }

    JournaledMatches Matches;
    // Optional because it can be built only once the cards are known. It is declared after Matches
    // so that it is destroyed before the network and the clock it was given.
    std::optional<MatchGuest> Guest;
};

TEST(MatchJournal, AMatchThatCannotBeReadEndsWithoutRewardAndTheOthersGoOn) {
    const TemporaryFolder folder;
    PlayAndKill(folder, 3, {"kept"});
    const auto before = Read(folder / "kept");
    ASSERT_THAT(before, SizeIs(3));
    ASSERT_GT(before[0].LastTick, 200);
    // Without inputs for the third match, the second statement below would change no row and still
    // succeed, and the test would prove nothing.
    ASSERT_THAT(before[2].Ticks, testing::Not(IsEmpty())) << "the AI opponent has played";

    // Row ids count from 1 in the order in which the matches were opened, so row 2 is before[1]
    // and row 3 is before[2]. One loses its setup and the other its inputs, while the first stays
    // whole.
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
    // The two unreadable matches have left the journal, and the first went on by exactly one
    // second's ticks. The count of errors stays at two, so they are reported once and not again
    // while the server runs.
    ASSERT_THAT(after, SizeIs(1));
    EXPECT_EQ(after[0].LastTick, before[0].LastTick + GameTicksPerSecond);
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST(MatchJournal, AReopenedMatchStandsStillUntilItsPlayerIsBackAndEndsForNothingIfNobodyCameBackInTime) {
    struct Case {
        const char* name;
        bool comesBack;
    };
    for (const Case& row : {Case{"back just in time", true}, Case{"never back", false}}) {
        SCOPED_TRACE(row.name);
        const TemporaryFolder folder;
        PlayAndKill(folder, 1, {"kept"});
        // As if the player had come before the kill.
        Change(folder / "kept", "UPDATE matches SET arrived = 1");
        const int lastTick = Read(folder / "kept").at(0).LastTick;

        JournaledMatches again(folder / "kept");
        std::vector<MatchOutcome> finished;
        const Subscription counted =
            again.Server().MatchFinished.Subscribe([&](const MatchOutcome& outcome) { finished.push_back(outcome); });
        // The player is kept away for now; the ticket in the returned seat lets them in later.
        const auto seats = again.Reopen(/*playersReturn*/ false);
        ASSERT_THAT(seats, SizeIs(1));
        again.Run(HostedMatch::ReturnTime - 1s);
        EXPECT_EQ(Read(folder / "kept").at(0).LastTick, lastTick) << "the AI opponent played on alone";
        if (row.comesBack) again.Arrive(seats[0].TicketId);

        // One second was left of the time to return, so these two go one second past it. Somebody
        // who came back just before must have kept the match alive, and without them it must have
        // been called off by now.
        again.Run(2s);
        if (row.comesBack) {
            EXPECT_GT(Read(folder / "kept").at(0).LastTick, lastTick);
            EXPECT_THAT(finished, IsEmpty());
        } else {
            // The player may have been told that it was called off, and gone home.
            EXPECT_EQ(Read(folder / "kept").at(0).LastTick, lastTick) << "it was played on without anyone";
            ASSERT_THAT(finished, SizeIs(1));
            EXPECT_TRUE(std::ranges::all_of(finished[0].Players, &PlayerOutcome::ChangesNothing));
            EXPECT_TRUE(finished[0].Players.at(0).MissedItsEnd) << "nobody was there to tell them";
        }
    }
}

/// A journal in `folder / "kept"`, as a kill leaves it, with a match of `endedPlayers` players that has been played to
/// its end and one of `runningPlayers` that is still running.
void KeepAnEndedAndARunningMatch(const std::filesystem::path& folder, int endedPlayers, int runningPlayers) {
    JournaledMatches first(folder / "first");
    // Open makes matches of one player each, so the arguments count matches: 1 and 2 leave three
    // entries, with player0 in the ended match and player1 and player2 in running ones.
    first.Open(endedPlayers);
    const int seconds = TitleContent::Parse(TitleContent::BuiltInText()).Matches.Seconds;
    first.Run(HostedMatch::ArrivalTime + std::chrono::seconds(seconds) + 2s);
    first.Open(runningPlayers);
    // Long enough for the new matches to be under way, yet short enough that the ended ones are
    // still in the journal when it is copied.
    first.Run(HostedMatch::ArrivalTime + 5s);
    CopyAsKilled(folder / "first", folder / "kept");
}

TEST(MatchJournal, AMatchCalledOffThatIsInItsPlayersAccountsIsNotPlayedAgain) {
    const TemporaryFolder folder;
    KeepAnEndedAndARunningMatch(folder.Path(), /*endedPlayers=*/1, /*runningPlayers=*/2);
    const auto entries = Read(folder / "kept");
    ASSERT_THAT(entries, SizeIs(3));
    // As the ledger would say of the ended match, and of one of the running ones, which was called off.
    const std::string ended = entries[0].MatchId;
    const std::string calledOff = entries[1].MatchId;
    const auto isSettled = [&](const std::string& matchId) { return matchId == ended || matchId == calledOff; };

    {
        JournaledMatches again(folder / "kept");
        std::vector<std::string> finished;
        const Subscription counted = again.Server().MatchFinished.Subscribe(
            [&](const MatchOutcome& outcome) { finished.push_back(outcome.MatchId); });
        // The callback says yes to the ended match and to the first running one. That leaves
        // entries[2] as the only match whose player may come back.
        const auto seats = again.Reopen(/*playersReturn*/ true, isSettled);
        ASSERT_THAT(seats, SizeIs(1)) << "only the running match that was never settled lets its ticket in";
        EXPECT_EQ(seats[0].TicketId, entries[2].Setup.Seats.at(0).TicketId);
        again.Run(1s);
        EXPECT_THAT(finished, ElementsAre(ended)) << "the ended match still lingers for its players";
    }
    // Being settled has a different effect on each: the match that was called off is dropped from
    // the journal without being announced, while the ended one is announced again and stays.
    const auto left = Read(folder / "kept");
    ASSERT_THAT(left, SizeIs(2));
    EXPECT_EQ(left[0].MatchId, ended);
    EXPECT_EQ(left[1].MatchId, entries[2].MatchId);
}

TEST(MatchJournal, TheAiOpponentGoesOnAsIfItHadNotStopped) {
    const TemporaryFolder folder;
    JournaledMatches uninterrupted(folder / "uninterrupted");
    JournaledMatches killed(folder / "killed");
    // The same calls on the same starting chances give both matches the same cards and the same AI
    // opponent, so any later difference comes from the kill.
    for (JournaledMatches* matches : {&uninterrupted, &killed}) matches->Open(1);
    uninterrupted.Run(HostedMatch::ArrivalTime + 150s);
    killed.Run(HostedMatch::ArrivalTime + 20s);
    CopyAsKilled(folder / "killed", folder / "again");

    const CapturedLog log;
    JournaledMatches again(folder / "again");
    ASSERT_THAT(again.Reopen(), SizeIs(1));
    // 20 seconds before the kill and 130 after it make the 150 of the uninterrupted match.
    // Reopening takes no time on the clock, so both must stop at the same tick.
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
    // The cut spoils the end of the last transaction. SQLite replays a log only up to the last
    // commit that is complete, so that transaction is dropped whole and the earlier ones stay.
    std::filesystem::resize_file(log, std::filesystem::file_size(log) - 100);
    const CapturedLog captured;
    const auto torn = Read(folder / "torn");

    ASSERT_THAT(torn, SizeIs(2));
    for (size_t match = 0; match < torn.size(); ++match) {
        // Both matches lose exactly one tick, because their ticks are written in the same
        // transaction.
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
    // If the seed had only one word, both rounds below would try the one-word form and the longer
    // one would go untested.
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
    // Reads the file at the moment the outcome is announced. The separate connection sees
    // committed ticks only, so an announcement made before the commit would record an earlier
    // tick.
    const Subscription finished = matches.Server().MatchFinished.Subscribe(
        [&](const MatchOutcome&) { writtenWhenFinished.push_back(Read(folder / "matches").at(0).LastTick); });
    matches.Open(1);
    const int seconds = TitleContent::Parse(TitleContent::BuiltInText()).Matches.Seconds;
    matches.Run(HostedMatch::ArrivalTime + std::chrono::seconds(seconds) + 2s);

    ASSERT_THAT(writtenWhenFinished, SizeIs(1));
    // The match plays no further after its end, so what is in the journal now is its last tick,
    // and it must have been there at the announcement.
    EXPECT_EQ(writtenWhenFinished[0], Read(folder / "matches").at(0).LastTick);
}

TEST(MatchJournal, AMatchWhoseEndCannotBeWrittenDownStaysUntilItIs) {
    const TemporaryFolder folder;
    JournaledMatches matches(folder / "matches");
    int finished = 0;
    const Subscription counted = matches.Server().MatchFinished.Subscribe([&](const MatchOutcome&) { ++finished; });
    // When it would end, as one just like it shows.
    auto end = 0ms;
    {
        JournaledMatches alike(folder / "alike");
        int ended = 0;
        const Subscription counting = alike.Server().MatchFinished.Subscribe([&](const MatchOutcome&) { ++ended; });
        alike.Open(1);
        // Steps by whole seconds, so the result is rounded up: a match that ends after 100.4 s
        // gives 101 s. Running to two seconds before that leaves more than one second to play.
        for (; ended == 0; end += 1s) {
            ASSERT_LT(end, 600s);
            alike.Run(1s);
        }
    }
    matches.Open(1);
    matches.Run(end - 2s);
    ASSERT_EQ(finished, 0);

    // The journal is busy with another for nearly as long as the match may stand still.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "matches" / JournalName).c_str(), &other), SQLITE_OK);
    // Takes the lock for writing, so the server's commits are turned away until the COMMIT below
    // releases it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        const CapturedLog log;
        matches.Run(HostedMatch::LongestStandStill - 1s);
        ASSERT_THAT(log.Errors, testing::Not(IsEmpty())) << "the journal took nothing";
    }
    EXPECT_EQ(finished, 0);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // More than one and at most two seconds were left to play when the journal was locked, so this
    // is enough to reach the end once ticks can be written again.
    matches.Run(2s);
    EXPECT_EQ(finished, 1);
}

TEST(MatchJournal, AMatchThatHadEndedLetsNoTicketInAgain) {
    const TemporaryFolder folder;
    KeepAnEndedAndARunningMatch(folder.Path(), /*endedPlayers=*/2, /*runningPlayers=*/1);

    JournaledMatches again(folder / "kept");
    int finished = 0;
    const Subscription counted = again.Server().MatchFinished.Subscribe([&](const MatchOutcome&) { ++finished; });
    const auto seats = again.Reopen();
    // Two ended matches took ticket0 and ticket1, so the running one has ticket2. The ended ones
    // come back without a seat but are still announced.
    ASSERT_THAT(seats, SizeIs(1)) << "the match that was formed last still runs";
    EXPECT_EQ(seats[0].TicketId, "ticket2");
    again.Run(1s);
    EXPECT_EQ(finished, 2) << "the ended matches are handed to the backend again";
}

TEST(MatchJournal, TheMatchesWriteTheirTicksDownTogetherThoughTheyStartedApart) {
    const TemporaryFolder folder;
    JournaledMatches matches(folder / "matches");
    // A tenth of a tick, fine enough to start the matches at different points within one and to
    // see in which update the journal changes.
    const auto update = GameSimulation::TickLength / 10;
    for (int match = 0; match < 3; ++match) {
        matches.Open(1);
        // Puts the next match three tenths of a tick behind, so the three would tick at different
        // updates if each kept to its own start.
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
    // Twenty tenths make two ticks. Matches that write together change the journal in two of these
    // steps, while three that write apart could change it in six.
    for (int step = 0; step < 20; ++step) {
        matches.Run(update, update);
        const auto after = lastTicks();
        // Adds one for a step in which anything changed, no matter how many of the matches moved
        // on.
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

    // The server must also be able to work with the new journal, not merely start on it.
    matches.Open(1);
    matches.Run(HostedMatch::ArrivalTime + 1s);
    EXPECT_THAT(Read(folder / "broken"), SizeIs(1));
}

TEST(MatchJournal, AFullOrFailingDiskAsItStartsSetsNothingAsideAndItsMatchesGoOnOnceMended) {
    struct StartFault {
        const char* name;
        DiskCall call;
        DiskError error;
        // Picks which of the journal's files fails: the database itself, its write-ahead log or
        // the shared memory that SQLite keeps beside them.
        const char* fileSuffix;
        const char* cause;
    };
    const StartFault faults[] = {
        {"no room for the file", DiskCall::Open, DiskError::Full, ".sqlite", "the disk is full"},
        {"no room for the shared memory", DiskCall::Open, DiskError::Full, "-shm", "the disk is full"},
        {"the log cannot be opened", DiskCall::Open, DiskError::IoError, "-wal", "the disk failed"},
        {"the file cannot be read", DiskCall::Read, DiskError::IoError, ".sqlite", "the disk failed"},
        {"the log cannot be read", DiskCall::Read, DiskError::IoError, "-wal", "the disk failed"},
        {"the file may not be written", DiskCall::Open, DiskError::ReadOnly, ".sqlite", "it may not be written"},
    };
    const TemporaryFolder folder;
    std::vector<std::string> copies{"reference"};
    // The name of a fault is also the name of its folder, so each fault meets a fresh copy of the
    // same kill.
    for (const StartFault& fault : faults) copies.emplace_back(fault.name);
    PlayAndKill(folder, 2, copies);
    const auto expected = Read(folder / "reference");
    ASSERT_THAT(expected, SizeIs(2));

    for (const StartFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const auto kept = folder / fault.name;
        {
            // The fault lasts as long as this object, so the start in the next block finds the
            // disk mended.
            FaultyDisk disk;
            disk.Fail(fault.call, fault.error, fault.fileSuffix);
            const CapturedLog log;
            const std::string sentence = "Cannot open the match journal " + (kept / JournalName).string() + ": ";
            EXPECT_THAT([&] { JournaledMatches(kept).Reopen(); },
                        testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(sentence + fault.cause),
                                                                         HasSubstr("nothing has been lost"),
                                                                         testing::Not(HasSubstr("\n")))));
            // Shows that the fault was really met. Otherwise a start could be refused for some
            // other reason and the test would still pass.
            EXPECT_GT(disk.Failed(fault.call), 0);
            EXPECT_THAT(log.Errors, IsEmpty());
        }
        EXPECT_THAT(SetAside(kept), IsEmpty());

        {
            const CapturedLog log;
            JournaledMatches mended(kept);
            EXPECT_THAT(mended.Reopen(), SizeIs(2));
            EXPECT_THAT(log.Errors, IsEmpty());
        }
        // No time has passed since the matches were reopened, so the journal must still hold
        // exactly what the reference holds, ids included.
        const auto played = Read(kept);
        ExpectTheSameMatches(played, expected);
        EXPECT_EQ(IdsOf(played), IdsOf(expected));
    }
}

TEST(MatchJournal, AFaultyDiskAtAnyCallOfTheStartSetsNothingAsideAndLosesNoMatch) {
    const TemporaryFolder folder;
    PlayAndKill(folder, 2, {"killed", "reference"});
    const auto expected = Read(folder / "reference");
    ASSERT_THAT(expected, SizeIs(2));

    // Every call to the disk that a start makes, each of which may be the first to fail.
    const DiskCall calls[] = {DiskCall::Open, DiskCall::Read, DiskCall::Write, DiskCall::Sync, DiskCall::Truncate};
    std::map<DiskCall, int> callsOfAStart;
    {
        // One start on a healthy disk tells how many calls of each kind there are to fail. The
        // folder "killed" is only copied from and not opened, as closing a journal there would
        // remove the log that CopyAsKilled needs.
        CopyAsKilled(folder / "killed", folder / "counted");
        FaultyDisk disk;
        JournaledMatches(folder / "counted").Reopen();
        for (const DiskCall call : calls) callsOfAStart[call] = disk.Seen(call);
    }
    // With no reads counted, the loops below would have nothing to try for them and pass without a
    // check.
    ASSERT_GT(callsOfAStart[DiskCall::Read], 0);

    int refusals = 0;
    int cases = 0;
    for (const DiskCall call : calls) {
        for (const DiskError error : {DiskError::Full, DiskError::IoError}) {
            // Moves the first failing call through the whole start: 12 reads, for instance, would
            // give 24 cases, 12 for each of the two errors.
            for (int fromCall = 1; fromCall <= callsOfAStart[call]; ++fromCall) {
                const std::string name =
                    fmt::format("call{}-error{}-from{}", static_cast<int>(call), static_cast<int>(error), fromCall);
                SCOPED_TRACE(name);
                const auto kept = folder / name;
                CopyAsKilled(folder / "killed", kept);
                ++cases;
                {
                    FaultyDisk disk;
                    disk.Fail(call, error, "", fromCall);
                    const CapturedLog log;
                    try {
                        // Two results are accepted. The start may succeed with nothing but failed
                        // commits in the log, or be refused with a single line that names the
                        // cause, and then nothing is logged. Either way the journal must come out
                        // unchanged.
                        JournaledMatches(kept).Reopen();
                        // Only a commit may fail then, which holds back what it would have written.
                        EXPECT_THAT(log.Errors, testing::Each(HasSubstr("cannot be written")));
                    } catch (const std::runtime_error& refusal) {
                        ++refusals;
                        const char* cause = error == DiskError::Full ? "the disk is full" : "the disk failed";
                        EXPECT_THAT(refusal.what(),
                                    AllOf(testing::StartsWith("Cannot open the match journal " +
                                                              (kept / JournalName).string() + ": " + cause),
                                          testing::Not(HasSubstr("\n"))));
                        EXPECT_THAT(log.Errors, IsEmpty());
                    }
                    EXPECT_GT(disk.Failed(call), 0);
                }
                EXPECT_THAT(SetAside(kept), IsEmpty());
                const auto played = Read(kept);
                ExpectTheSameMatches(played, expected);
                EXPECT_EQ(IdsOf(played), IdsOf(expected));
            }
        }
    }
    // If no start had been refused, the checks on the message would not have run at all.
    EXPECT_GT(refusals, 0);
    RecordProperty("cases", cases);
}

TEST(MatchJournal, AJournalInAFormatThatSQLiteCannotReadIsLeftAsItIsAndSaidHowToGoOn) {
    const TemporaryFolder folder;
    const auto kept = folder / "kept";
    {
        JournaledMatches matches(kept);
        matches.Open(1);
        matches.Run(HostedMatch::ArrivalTime + 1s);
    }
    ASSERT_FALSE(std::filesystem::exists(kept / (std::string(JournalName) + "-wal")));
    std::string bytes = ReadWholeFile(kept / JournalName);
    // The schema's format number, which SQLite refuses to read past 4, as from a later version of it.
    bytes[47] = 9;
    WriteFileAtomically(kept / JournalName, bytes);

    // Starting again would meet it again: the sentence says what will let them start.
    EXPECT_THAT(
        [&] { JournaledMatches(kept).Reopen(); },
        testing::ThrowsMessage<std::runtime_error>(
            AllOf(testing::StartsWith("Cannot open the match journal " + (kept / JournalName).string()),
                  HasSubstr("Move it aside"), testing::Not(HasSubstr("Start again")), testing::Not(HasSubstr("\n")))));
    // Compared byte for byte, as a refused start must not have written anything into a file that
    // it does not understand.
    EXPECT_EQ(ReadWholeFile(kept / JournalName), bytes);
    EXPECT_THAT(SetAside(kept), IsEmpty());
}

TEST(MatchJournal, ADamagedJournalIsSetAsideBesideThoseSetAsideBefore) {
    const TemporaryFolder folder;
    const auto kept = folder / "kept";
    std::string firstAside;
    // The second round begins a new journal in the same folder, where the file set aside by the
    // first round still lies, so the name without a number is taken.
    for (const std::string aside : {"matches.sqlite.unreadable", "matches.sqlite.unreadable.2"}) {
        SCOPED_TRACE(aside);
        {
            JournaledMatches matches(kept);
            matches.Open(2);
            matches.Run(HostedMatch::ArrivalTime + 5s);
        }
        DamageTheIndex(kept);
        // Kept from before the start, to show that the file is set aside with its bytes as they
        // were.
        const std::string damaged = ReadWholeFile(kept / JournalName);

        const CapturedLog log;
        JournaledMatches again(kept);
        // The rows of the matches are still whole, but damage to the index alone is enough for the
        // entire journal to be given up, so no seat comes back.
        EXPECT_THAT(again.Reopen(), IsEmpty());
        EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr("could not be read"), HasSubstr("kept as " + aside))));
        EXPECT_EQ(ReadWholeFile(kept / aside), damaged);
        if (firstAside.empty()) {
            firstAside = damaged;
        } else {
            EXPECT_EQ(ReadWholeFile(kept / "matches.sqlite.unreadable"), firstAside) << "the first was replaced";
        }
    }
    EXPECT_THAT(SetAside(kept), ElementsAre("matches.sqlite.unreadable", "matches.sqlite.unreadable.2"));
}

TEST(MatchJournal, AMatchStandsStillWhileTheDiskCannotTakeItsTicksAndGoesOnFromTheSameTick) {
    const TemporaryFolder folder;
    const auto playing = HostedMatch::IntroTime + 2s;
    const auto faulty = 2s;
    const auto mended = 2s;
    // Run updates the server once for each tick length, and each update in the faulty spell tries
    // one commit. This is therefore the number of failed commits that the warning at the end must
    // give.
    const int faultyUpdates = static_cast<int>(faulty / GameSimulation::TickLength);

    // How the match goes when the disk never fails, and how many writes and syncs a tick takes. The match that meets
    // a faulty disk stands still meanwhile, so it is where this one is a faulty spell earlier.
    std::map<DiskCall, int> callsOfATick;
    std::vector<MatchJournal::Entry> expected;
    int expectedTick = 0;
    {
        FaultyDisk disk;
        PlayedMatch reference(folder / "reference");
        reference.Run(playing);
        const int writes = disk.Seen(DiskCall::Write);
        const int syncs = disk.Seen(DiskCall::Sync);
        // Exactly one tick, so the differences to the counts taken just before are the calls that
        // its commit makes.
        reference.Run(GameSimulation::TickLength);
        callsOfATick[DiskCall::Write] = disk.Seen(DiskCall::Write) - writes;
        callsOfATick[DiskCall::Sync] = disk.Seen(DiskCall::Sync) - syncs;
        // One tick of this time has been played already. Leaving it out here keeps the total at
        // playing plus mended.
        reference.Run(mended - GameSimulation::TickLength);
        expected = Read(folder / "reference");
        expectedTick = reference.Guest->PermittedUpTo;
    }
    // With more than one write, a fault can also strike in the middle of a commit, after part of
    // it has gone through.
    ASSERT_GT(callsOfATick[DiskCall::Write], 1);
    ASSERT_GT(callsOfATick[DiskCall::Sync], 0);
    ASSERT_THAT(expected, SizeIs(1));
    ASSERT_GT(expectedTick, 0);

    struct Fault {
        DiskCall call;
        DiskError error;
        int fromCall;
        const char* cause;
    };
    std::vector<Fault> faults;
    for (const auto& [call, count] : callsOfATick) {
        // Lets the trouble begin at each call of a commit in turn, with both errors: three writes
        // and one sync would give eight faults.
        for (int fromCall = 1; fromCall <= count; ++fromCall) {
            faults.push_back({call, DiskError::Full, fromCall, "the disk is full"});
            faults.push_back({call, DiskError::IoError, fromCall, "the disk failed"});
        }
    }

    for (const Fault& fault : faults) {
        const std::string name = fmt::format("call{}-error{}-from{}", static_cast<int>(fault.call),
                                             static_cast<int>(fault.error), fault.fromCall);
        SCOPED_TRACE(name);
        const auto kept = folder / name;
        FaultyDisk disk;
        PlayedMatch played(kept);
        played.Run(playing);
        ASSERT_GT(played.Guest->PermittedUpTo, 0);

        int toldBeforeWritten = 0;
        // Counts the updates after which the guest knows of a tick that is not yet in the journal.
        // A server that tells first and writes afterwards would raise it.
        const auto noteWhatIsTold = [&] { toldBeforeWritten += played.Guest->PermittedUpTo > CommittedTick(kept); };
        const CapturedLog log;
        disk.Fail(fault.call, fault.error, "", fault.fromCall);
        const int toldBefore = played.Guest->PermittedUpTo;
        played.Run(faulty, noteWhatIsTold);
        EXPECT_GT(disk.Failed(fault.call), 0);
        // The spell is faultyUpdates ticks long, so a match that ran on would be past this limit
        // of one tick. The next check sets the same limit for what is written.
        EXPECT_LE(played.Guest->PermittedUpTo, toldBefore + 1) << "ticks went out that were not written";
        EXPECT_LE(CommittedTick(kept), toldBefore + 1) << "the match ran on while nobody could see it";
        // One notice for the whole spell, although a commit fails at each update.
        EXPECT_THAT(played.Guest->Notices, ElementsAre(MessageHelpers::MatchNotice::ServerWaiting));

        disk.Heal();
        // The check goes on after the disk has healed, as the tick that was held back must also be
        // written before it is told.
        played.Run(mended, noteWhatIsTold);
        EXPECT_EQ(toldBeforeWritten, 0);
        EXPECT_THAT(played.Guest->Notices,
                    ElementsAre(MessageHelpers::MatchNotice::ServerWaiting, MessageHelpers::MatchNotice::ServerGoesOn));
        // The same tick as in the reference, which had no faulty spell: the match went on from
        // where it stood, with no tick skipped to catch up.
        EXPECT_EQ(played.Guest->PermittedUpTo, expectedTick);
        ExpectTheSameMatches(Read(kept), expected);
        EXPECT_THAT(SetAside(kept), IsEmpty());
        // The failure is logged once, as the spell begins, and the number of failed commits
        // follows in a single warning when writing works again.
        EXPECT_THAT(log.Errors, ElementsAre(AllOf(HasSubstr("cannot be written"), HasSubstr(fault.cause),
                                                  HasSubstr("stand still until it can"))));
        EXPECT_THAT(log.Warnings,
                    ElementsAre(HasSubstr(fmt::format("written again after {} failed commits", faultyUpdates))));
    }
}

} // namespace
} // namespace vexa::services
