#include "local-services/match-server/HostedMatch.h"
#include "match-listener/MatchListenerClient.h"
#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendProtocol.h"
#include "shared/functions/BackendKeys.h"
#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/InMemoryServices.h"
#include "tests/local-services/support/MatchGuest.h"
#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <random>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;

/// Waits, a bounded while, for other threads to get where they are going.
bool WaitUntil(const std::function<bool()>& isDone) {
    const auto giveUpAt = std::chrono::steady_clock::now() + 10s;
    while (!isDone() && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::sleep_for(1ms);
    return isDone();
}

ServiceRequest FunctionCall(const std::string& token, FunctionName function, const std::string& parameter,
                            const std::string& address = "127.0.0.2") {
    return {std::string(BackendProtocol::ExecuteFunction),
            {{std::string(BackendProtocol::TokenHeader), token}},
            PrintJson(ExecuteFunctionRequest{std::string(ToString(function)), parameter}),
            address};
}

ServiceRequest WatchCall(const BackendCaller& player, const std::string& ticketId) {
    return {std::string(MatchListenerClient::Path),
            {{std::string(MatchListenerClient::TicketIdHeader), ticketId},
             {std::string(MatchListenerClient::EntityIdHeader), player.EntityId}},
            "",
            "127.0.0.3"};
}

/// The services on a players' store on disk, where calls that only read have connections of their own.
class CallPathTest : public testing::Test {
protected:
    ServiceRequest Function(const std::string& token, FunctionName function, const std::string& parameter) const {
        return {std::string(BackendProtocol::ExecuteFunction),
                {{std::string(BackendProtocol::TokenHeader), token}},
                PrintJson(ExecuteFunctionRequest{std::string(ToString(function)), parameter}),
                "127.0.0.2"};
    }

    template <class Request>
    ServiceRequest Function(const std::string& token, const Request& request) const {
        return Function(token, Request::Function, ToJson(request));
    }

    ServiceRequest Call(const std::string& token, std::string_view path, const std::string& body) const {
        return {std::string(path), {{std::string(BackendProtocol::TokenHeader), token}}, body, "127.0.0.2"};
    }

    /// Ann's match against the AI opponent, played to its end with what it won left for a call to book, as when the
    /// backend's own round is late.
    struct PlayedMatch {
        FlatGetDataResult Before;
        MatchResult Result;
        int TrophyDelta;
    };

    PlayedMatch PlayAMatch() { return PlayAMatch(_ann); }

    PlayedMatch PlayAMatch(BackendCaller& player) {
        const FlatGetDataResult before = player.Data();
        const std::string ticket = player.NewTicket();
        TicketWatcher watcher(_services, "services", player.EntityId, ticket);
        InMemoryLine line(_services.Network);
        MatchGuest guest(line, _clock, before.EntityItems);
        const auto step = [&] {
            _clock.Advance(40ms);
            _services.Update();
            guest.Update();
        };
        for (int frame = 0; frame < 1'000 && !watcher.Listening.IsDone(); ++frame) step();
        guest.Connect(_services.Address(), ticket);
        for (auto waited = 0ms; waited < HostedMatch::IntroTime + 1s; waited += 40ms) step();

        _services.HoldsWinnings = true;
        for (int second = 0; second < 260 && !guest.Result; ++second) {
            guest.Launch(second / 4 % C::TeamMemberCount);
            for (int frame = 0; frame < 25; ++frame) step();
        }
        if (!guest.Result) throw std::runtime_error("The match did not end");
        return {before, *guest.Result, guest.Infos.at(0).TrophyDeltaInfo.GetDelta(*guest.Result)};
    }

    ManualClock _clock;
    TemporaryFolder _folder;
    /// A player who asks for a match meets the AI opponent at once.
    InMemoryServices _services{_clock, {.DataDirectory = _folder.Path(), .BotAfter = 0s}};
    BackendCaller _ann{_services, "services", [this] { _services.Update(); }, "ann"};
};

TEST_F(CallPathTest, CallsThatOnlyReadAreAnsweredWhileAWriteWaitsForTheStore) {
    const std::string& token = _ann.Token;
    // The player's data, fetched a moment ago, has nothing to write when it is fetched again.
    _ann.Data();
    const ServiceRequest reading[] = {
        Function(token, GetDataRequest{}),
        Call(token, BackendProtocol::GetLeaderboard,
             PrintJson(GetEntityLeaderboardRequest{PfStatisticKeys::CurrentTrophiesBoard, 20, 1})),
        Call(token, BackendProtocol::GetTitleNews, "{}"),
        Function(token, GetProfileSnapshotsRequest{{_ann.EntityId}}),
        Function(token, GetTitleFilesDataRequest{true, true}),
        // Refused calls read no more than the token.
        Function(token, FunctionName::GetProfileSnapshots, R"({"EntityIds": 5})"),
        Call("", BackendProtocol::GetLeaderboard, "{}"),
    };

    // Another program holds the store's write lock, so that a call that writes waits for it with the turn.
    Database outside(_folder / "players.sqlite");
    std::optional<Transaction> lock(std::in_place, outside);
    auto writing = std::async(std::launch::async,
                              [&] { return _services.Answer(Function(token, RunInventoryActionsRequest{})).Status; });
    ASSERT_EQ(writing.wait_for(100ms), std::future_status::timeout);

    for (const ServiceRequest& request : reading) {
        const auto answer = std::async(std::launch::async, [&] { return _services.Answer(request); });
        ASSERT_EQ(answer.wait_for(1s), std::future_status::ready) << request.Path << " " << request.Body;
        EXPECT_EQ(writing.wait_for(0s), std::future_status::timeout) << request.Body;
    }
    lock.reset();
    EXPECT_EQ(writing.get(), HttpStatus::Ok);
}

TEST_F(CallPathTest, ACallThatTurnsOutToWriteIsRunAgainWithTheWriterAndDrawsItsChanceOnce) {
    // The same players and calls on a store in memory, where every call goes to the writer, draw the same offers.
    InMemoryServices inMemory(_clock);
    BackendCaller annInMemory(inMemory, "services", [&] { inMemory.Update(); }, "ann");

    const auto offers = [](BackendCaller& caller) { return caller.Data().StandardStore.value(); };
    const StandardStore first = offers(_ann);
    EXPECT_EQ(first, offers(annInMemory));
    _clock.Advance(std::chrono::days(1) + 1h);
    const StandardStore next = offers(_ann);
    EXPECT_NE(next, first);
    EXPECT_EQ(next, offers(annInMemory));
}

TEST_F(CallPathTest, APlayerWhoReadsAsSoonAsTheirMatchEndsSeesWhatItWon) {
    const PlayedMatch match = PlayAMatch();
    const auto snapshot = _ann.Call(GetProfileSnapshotsRequest{{_ann.EntityId}}).Snapshots.at(0);
    EXPECT_EQ(snapshot.CurrentTrophies, match.TrophyDelta);
    EXPECT_EQ(snapshot.TotalWins, match.Result == MatchResult::Win ? 1 : 0);
    // The cards that it played are counted, whoever won.
    EXPECT_NE(snapshot.FavoriteEntityItem, match.Before.FavoriteEntityItem);
}

TEST_F(CallPathTest, APlayerWhoReadsWhileTheBackendsOwnRoundBooksTheirMatchSeesWhatItWon) {
    const PlayedMatch match = PlayAMatch();

    // The round takes the match from the tray, then waits for the store's write lock, which another program holds.
    Database outside(_folder / "players.sqlite");
    std::optional<Transaction> lock(std::in_place, outside);
    auto booking = std::async(std::launch::async, [&] { _services.BookWinnings(); });
    std::this_thread::sleep_for(200ms);
    auto reading = std::async(std::launch::async, [&] {
        return _services.Answer(Function(_ann.Token, GetProfileSnapshotsRequest{{_ann.EntityId}}));
    });
    std::this_thread::sleep_for(200ms);
    lock.reset();
    booking.get();

    const ServiceResponse answer = reading.get();
    ASSERT_EQ(answer.Status, HttpStatus::Ok) << answer.Body;
    const auto snapshots = FromJson<GetProfileSnapshotsResult>(
        ParseForeignJson(answer.Body).at("data").get<ExecuteFunctionResult>().FunctionResult);
    const PlayerProfileSnapshot& snapshot = snapshots.Snapshots.at(0);
    EXPECT_EQ(snapshot.CurrentTrophies, match.TrophyDelta);
    EXPECT_EQ(snapshot.TotalWins, match.Result == MatchResult::Win ? 1 : 0);
    EXPECT_NE(snapshot.FavoriteEntityItem, match.Before.FavoriteEntityItem);
}

/// Ben's match against the AI opponent, which he never reaches, ended for nothing and left in the tray.
void LeaveAMatchThatNobodyReached(InMemoryServices& services, ManualClock& clock, BackendCaller& ben) {
    const std::string ticket = ben.NewTicket();
    TicketWatcher watcher(services, "services", ben.EntityId, ticket);
    services.HoldsWinnings = true;
    for (int frame = 0; frame < 1'000 && !watcher.Listening.IsDone(); ++frame) {
        clock.Advance(40ms);
        services.Update();
    }
    for (auto waited = 0ms; waited < 25s; waited += 40ms) {
        clock.Advance(40ms);
        services.Update();
    }
}

TEST_F(CallPathTest, AReadWaitsForNoOutcomeButItsOwnPlayersHoweverManyWritersWait) {
    BackendCaller ben{_services, "services", [this] { _services.Update(); }, "ben"};
    std::vector<BackendCaller> crowd;
    for (int player = 0; player < 4; ++player) {
        crowd.emplace_back(_services, "services", [this] { _services.Update(); }, fmt::format("crowd{}", player));
    }
    // Ann's data has nothing left to write when she reads it again.
    _ann.Data();

    const struct {
        std::string outcome;
        int writers;
    } cases[] = {
        {"a match that nobody reached", 1}, {"a match that nobody reached", 16}, {"another player's match", 16}};
    for (const auto& [outcome, writers] : cases) {
        if (outcome == "another player's match") {
            PlayAMatch(ben);
        } else {
            LeaveAMatchThatNobodyReached(_services, _clock, ben);
        }

        // Another program holds the store's write lock: the first writer waits for it with the turn, and the others,
        // each from an address of its own, wait for the turn.
        Database outside(_folder / "players.sqlite");
        std::optional<Transaction> lock(std::in_place, outside);
        std::vector<std::future<HttpStatus>> writing;
        for (int writer = 0; writer < writers; ++writer) {
            writing.push_back(std::async(std::launch::async, [&, writer] {
                const ServiceRequest request =
                    FunctionCall(crowd.at(writer % crowd.size()).Token, FunctionName::RunInventoryActions,
                                 ToJson(RunInventoryActionsRequest{}), fmt::format("127.1.0.{}", 1 + writer));
                return _services.Answer(request).Status;
            }));
        }
        ASSERT_EQ(writing.back().wait_for(100ms), std::future_status::timeout) << outcome;

        auto reading = std::async(std::launch::async, [&] {
            return _services.Answer(Function(_ann.Token, GetProfileSnapshotsRequest{{_ann.EntityId}})).Status;
        });
        EXPECT_EQ(reading.wait_for(5s), std::future_status::ready) << outcome << ", " << writers << " writers";
        for (auto& writer : writing) EXPECT_EQ(writer.wait_for(0s), std::future_status::timeout) << outcome;

        lock.reset();
        EXPECT_EQ(reading.get(), HttpStatus::Ok);
        for (auto& writer : writing) EXPECT_EQ(writer.get(), HttpStatus::Ok) << outcome;
        _services.HoldsWinnings = false;
        _services.BookWinnings();
    }
}

TEST_F(CallPathTest, EachCallIsHeldToWhatTheGameCouldNeedOfIt) {
    using enum HttpStatus;
    const auto page = [&](int start, int size) {
        const auto answer = _services.Answer(
            Call(_ann.Token, BackendProtocol::GetLeaderboard,
                 PrintJson(GetEntityLeaderboardRequest{PfStatisticKeys::CurrentTrophiesBoard, size, start})));
        return answer.Status == Ok ? "served" : ParseForeignJson(answer.Body).at("errorMessage").get<std::string>();
    };
    const struct {
        int start, size;
        std::string answer;
    } pages[] = {
        {1, 20, "served"},        {10'000, 100, "served"}, {10'001, 1, "No such page"},
        {1, 101, "No such page"}, {0, 20, "No such page"}, {1, 0, "No such page"},
    };
    for (const auto& [start, size, answer] : pages) EXPECT_EQ(page(start, size), answer) << start << " " << size;

    const BackendCaller ben{_services, "services", [this] { _services.Update(); }, "ben"};
    const auto snapshots = [&](std::vector<std::string> ids) {
        const auto answer = _services.Answer(Function(_ann.Token, GetProfileSnapshotsRequest{std::move(ids)}));
        const auto result = FromJson<GetProfileSnapshotsResult>(
            ParseForeignJson(answer.Body).at("data").get<ExecuteFunctionResult>().FunctionResult);
        std::vector<std::string> found;
        for (const auto& snapshot : result.Snapshots) found.push_back(snapshot.EntityId);
        return std::pair(result.DorvoError, found);
    };
    using Ids = std::vector<std::string>;
    EXPECT_EQ(snapshots({ben.EntityId, "nobody", "\xff", _ann.EntityId, ben.EntityId}),
              std::pair(std::optional<DorvoError>(), Ids{ben.EntityId, _ann.EntityId, ben.EntityId}));
    EXPECT_EQ(snapshots(Ids(256, _ann.EntityId)).second.size(), 256U);
    EXPECT_EQ(snapshots(Ids(257, _ann.EntityId)), std::pair(std::optional(DorvoError::InvalidArgument), Ids{}));
}

TEST(CallPathBesideASlowJournal, NoCallWaitsForTheMatchJournalsSync) {
    const TemporaryFolder folder;
    ManualClock clock;
    FaultyDisk disk;
    InMemoryServices services(clock, {.DataDirectory = folder.Path(), .BotAfter = 0s});
    BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
    BackendCaller ben(services, "services", [&] { services.Update(); }, "ben");
    // Ben's data has nothing left to write when he looks at it again.
    ben.Data();

    const std::string bensTicket =
        ToJson(InitialCreateTicketRequest{"mode", {}, {EditableProfile{.Teams = ben.Data().Teams}}});

    // Ann watches her ticket, so that the next update pairs her with the AI opponent and writes her match down.
    const ServiceResponse annsStream = services.Answer(WatchCall(ann, ann.NewTicket()));
    ASSERT_TRUE(annsStream.Stream);
    // The journal's syncs stall until the disk is healed; the players' store is untouched.
    disk.Slow(DiskCall::Sync, 20s, "matches.sqlite-wal");
    disk.Slow(DiskCall::Sync, 20s, "matches.sqlite");
    auto updating = std::async(std::launch::async, [&] { services.Update(); });
    ASSERT_TRUE(WaitUntil([&] { return disk.Slowing(DiskCall::Sync) > 0; }));

    // Each answer comes while the sync is still under way: no call waits for it.
    std::vector<std::future<void>> calls;
    const auto answered = [&](const std::function<void()>& call) {
        calls.push_back(std::async(std::launch::async, call));
        const bool isAnswered = calls.back().wait_for(10s) == std::future_status::ready;
        return isAnswered && updating.wait_for(0s) == std::future_status::timeout;
    };
    ServiceResponse data, ticket, bensStream;
    EXPECT_TRUE(answered([&] { data = services.Answer(FunctionCall(ben.Token, FunctionName::GetData, "{}")); }));
    EXPECT_TRUE(answered(
        [&] { ticket = services.Answer(FunctionCall(ben.Token, FunctionName::CreateMatchmakingTicket, bensTicket)); }));
    std::optional<std::string> news;
    EXPECT_TRUE(answered([&] {
        const auto result = FromJson<InitialCreateTicketResult>(
            ParseForeignJson(ticket.Body).at("data").get<ExecuteFunctionResult>().FunctionResult);
        bensStream = services.Answer(WatchCall(ben, result.TicketResponse.value().TicketId));
        if (bensStream.Stream) news = bensStream.Stream->Read();
    }));
    EXPECT_GT(disk.Slowing(DiskCall::Sync), 0);

    disk.Heal();
    updating.get();
    for (auto& call : calls) call.get();
    EXPECT_EQ(data.Status, HttpStatus::Ok) << data.Body;
    EXPECT_EQ(ticket.Status, HttpStatus::Ok) << ticket.Body;
    // Still searching.
    EXPECT_EQ(news, "");
}

TEST(CallPathBesideAFullJournal, APlayerWhoWasAwayWhenTheirMatchWasCalledOffIsToldOfItAtTheirNextRead) {
    const TemporaryFolder folder;
    ManualClock clock;
    FaultyDisk disk;
    InMemoryServices services(clock, {.DataDirectory = folder.Path(), .BotAfter = 0s});
    BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");
    const FlatGetDataResult before = ann.Data();
    // Her data has nothing left to write when she reads it again, so that her next read goes to a reader.
    ann.Data();

    const std::string ticket = ann.NewTicket();
    TicketWatcher watcher(services, "services", ann.EntityId, ticket);
    InMemoryLine line(services.Network);
    MatchGuest guest(line, clock, before.EntityItems);
    bool isAway = false;
    const auto step = [&] {
        clock.Advance(40ms);
        services.Update();
        if (!isAway) guest.Update();
    };
    for (int frame = 0; frame < 1'000 && !watcher.Listening.IsDone(); ++frame) step();
    guest.Connect(services.Address(), ticket);
    for (auto waited = 0ms; waited < HostedMatch::IntroTime + 1s; waited += 40ms) step();
    ASSERT_TRUE(guest.IsPlaying());

    // Her game goes silent, and the match, which cannot be saved, stands still until it is called off; the backend's
    // own round is late to book that.
    services.HoldsWinnings = true;
    isAway = true;
    disk.Fail(DiskCall::Write, DiskError::Full, "matches.sqlite-wal");
    for (auto waited = 0ms; waited < HostedMatch::LongestStandStill + 2s; waited += 40ms) step();
    disk.Heal();

    EXPECT_EQ(ann.Data().MatchesEndedForNothing, 1) << "the note that she is to be told waits to be booked";
}

TEST(CallPathBesideASlowStore, MadeUpTokensAreRefusedAtOnceWithoutWaitingForTheTurnThatAPlayerHolds) {
    const TemporaryFolder folder;
    ManualClock clock;
    FaultyDisk disk;
    InMemoryServices services(clock, {.DataDirectory = folder.Path()});
    BackendCaller ann(services, "services", [&] { services.Update(); }, "ann");

    // Ann's write holds the backend's turn while the players' store syncs, which stalls until the disk is healed.
    disk.Slow(DiskCall::Sync, 20s, "players.sqlite-wal");
    auto annsWrite = std::async(std::launch::async, [&] {
        return services.Answer(
            FunctionCall(ann.Token, FunctionName::RunInventoryActions, ToJson(RunInventoryActionsRequest{})));
    });
    ASSERT_TRUE(WaitUntil([&] { return disk.Slowing(DiskCall::Sync) > 0; }));

    // A crowd writes and reads with tokens of its own making, some from Ann's address.
    std::mt19937_64 random(29);
    std::vector<std::future<ServiceResponse>> crowd;
    for (int call = 0; call < 64; ++call) {
        const std::string token = fmt::format("{:016x}{:016x}", random(), random());
        const auto function = call % 4 == 0 ? FunctionName::GetData : FunctionName::RunInventoryActions;
        const std::string address = call % 8 == 0 ? "127.0.0.2" : fmt::format("127.1.0.{}", 1 + call % 16);
        crowd.push_back(std::async(std::launch::async, [&, token, function, address] {
            return services.Answer(FunctionCall(token, function, "{}", address));
        }));
    }
    for (auto& answer : crowd) {
        ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
        const ServiceResponse refusal = answer.get();
        EXPECT_EQ(refusal.Status, HttpStatus::Unauthorized);
        EXPECT_THAT(refusal.Body, testing::HasSubstr("The token is not known"));
    }
    EXPECT_EQ(annsWrite.wait_for(0s), std::future_status::timeout);
    EXPECT_GT(disk.Slowing(DiskCall::Sync), 0);

    disk.Heal();
    EXPECT_EQ(annsWrite.get().Status, HttpStatus::Ok);
    // The player is still known.
    EXPECT_EQ(services.Answer(FunctionCall(ann.Token, FunctionName::GetData, "{}")).Status, HttpStatus::Ok);
}

} // namespace
} // namespace vexa
