/*
 * Checks the friend lists, profile snapshots and leaderboards that the client holds after the
 * backend has answered. The fixture answers snapshot requests for everyone but cy, who stands for
 * a player the backend does not know. Board entries are put straight into the fake backend, and
 * the clock is moved by hand.
 */
#include "tests/client/data/DataTest.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

struct Social : LoadedDataTest {
    Social() {
        Backend.On<GetProfileSnapshotsRequest>([](const GetProfileSnapshotsRequest& request) {
            GetProfileSnapshotsResult result;
            for (const std::string& id : request.EntityIds) {
                if (id != "cy") result.Snapshots.push_back({id});
            }
            return result;
        });
    }
};

TEST_F(Social, FriendListsFollowWhatTheBackendDid) {
    FriendManager& friends = Data->Friends;
    Backend.Always<ManageFriendsRequest>({{DorvoError::PlayerHasMaxFriends}, "dee", {}, "dee"});
    EXPECT_TRUE(Await(friends.ManageFriends(ManageFriendType::Accept, "dee")).IsError());
    // The lists follow the answer, not the request: accepting dee also takes bob off the friends,
    // because the answer names him.
    Backend.Always<ManageFriendsRequest>({{}, "dee", "bob", "dee"});
    EXPECT_TRUE(Await(friends.ManageFriends(ManageFriendType::Accept, "dee")).IsSuccess());

    EXPECT_EQ(friends.FriendIds, (Texts{"cy", "dee"}));
    EXPECT_TRUE(friends.InvitationIds.empty());
}

TEST_F(Social, EachProfileIsFetchedOnceAndAnUnknownPlayerIsLeftOut) {
    Texts added;
    const auto subscription = Data->Profiles.ProfileSnapshotAdded.Subscribe(
        [&](const auto& snapshot) { added.push_back(snapshot.EntityId); });

    EXPECT_TRUE(Await(Data->Profiles.GetPlayerProfileSnapshot("cy")).IsError());
    EXPECT_TRUE(Await(Data->Profiles.GetPlayerProfileSnapshot("dee")).IsSuccess());
    Await(Data->Friends.InitializeFriendsAndInvitations());
    EXPECT_TRUE(Await(Data->Profiles.GetPlayerProfileSnapshot("bob")).IsSuccess());

    // This is still the request made for the friend lists, so asking for bob afterwards used the
    // stored snapshot. cy was asked for again, since a miss is not remembered.
    EXPECT_EQ(Backend.Last<GetProfileSnapshotsRequest>().EntityIds, (Texts{"bob", "cy"}));
    EXPECT_EQ(added, (Texts{"dee", "bob"}));
    EXPECT_EQ(Data->Friends.Friends(), std::vector{PlayerProfileSnapshot{"bob"}});
}

TEST_F(Social, BoardsBecomeRowsExceptWhereTheScoreIsUnreadable) {
    Backend.Leaderboards["trophies_board"] = {
        {{1, {"1520"}, {"bob"}, R"(3\Bob\12)"}, {2, {"many"}}, {3, {}}, {4, {"7"}, {"cy"}, "?"}}};
    Backend.Leaderboards["minutes_since_year_start_board"] = {{{1, {"99000"}, {"dee"}, R"(1\Dee\2\340)"}}};
    ASSERT_TRUE(Await(Data->Statistics.GetTrophyRankingList()).IsSuccess());
    ASSERT_TRUE(Await(Data->Statistics.GetSuggestedFriendList()).IsSuccess());

    using Rows = std::vector<ScoreRankingInfo>;
    using enum ProfilePictureId;
    EXPECT_EQ(Data->Statistics.TrophyRanking, (Rows{{1, 1520, "bob", Yurra_Default, "Bob", 12, 1520},
                                                    {4, 7, "cy", Diamond_Default, "player_error", 0, 7}}));
    EXPECT_EQ(Data->Statistics.Suggestions, (Rows{{1, 99000, "dee", Star_Default, "Dee", 2, 340}}));
}

TEST_F(Social, ABoardStaysFreshForItsIntervalAfterASuccess) {
    const std::pair<decltype(&StatisticManager::GetTrophyRankingList), std::chrono::seconds> boards[] = {
        {&StatisticManager::GetTrophyRankingList, 1min}, {&StatisticManager::GetSuggestedFriendList, 5min}};

    for (const auto& [refresh, interval] : boards) {
        Backend.Failures = {PlayFabErrorCode::NotAuthorized};
        // The failed first visit does not start the interval, so the second calls again. For a
        // one-minute board the next visit comes at 55 seconds and makes no call, and the last at
        // exactly 60 calls.
        const std::pair<std::chrono::seconds, size_t> visits[] = {{0s, 1}, {0s, 1}, {interval - 5s, 0}, {5s, 1}};
        for (const auto& [wait, calls] : visits) {
            Backend.Calls.clear();
            Time.Advance(wait);
            std::ignore = Await((Data->Statistics.*refresh)());
            EXPECT_EQ(Backend.Calls.size(), calls) << wait.count();
        }
    }
}

} // namespace
} // namespace vexa
