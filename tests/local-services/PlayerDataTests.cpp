/*
 * Sends requests to the local services as two players, Ann and Ben, and checks what their data
 * holds afterwards. Changes that are accepted stand beside ones that are refused, and a refusal
 * has to leave the data as it was. The tables of cases run in order on the same players, so a row
 * starts from what the rows before it left behind. The last test reads the log instead of the
 * data, with a fresh capture for each call.
 */
#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendProtocol.h"
#include "shared/functions/BackendKeys.h"
#include "shared/functions/FriendFunctions.h"
#include "shared/player/StatMetadataSerializer.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/ServicesTest.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using PlayerDataTest = ServicesTest;

TEST_F(PlayerDataTest, SkipsWhatItRefusesAndGoesOn) {
    const auto before = _ann.Data();
    // One batch of six, of which only the last two are accepted: the upgrade and the purchase of a
    // marble.
    const auto crushes = _ann.Do({
        InventoryAction::PremiumPassPurchase(),
        InventoryAction::UnlockTrophyRoad(1),
        InventoryAction::CrushMarbleInStock(MarbleType::Special, 0),
        {InventoryActionType(77), -1, -1, 0},
        InventoryAction::UpgradeEntityCard(EIT::t_Yurra),
        InventoryAction::PurchaseAndCrushMarble(0, MarblePurchaseCount::Single),
    });

    const auto after = _ann.Data();
    ASSERT_EQ(crushes.size(), 1u);
    // The index is the place in the batch as it was sent, counted from 0. The refused actions
    // before it do not shift it.
    EXPECT_EQ(crushes[0].Index, 5);
    EXPECT_EQ(crushes[0].CrushContents.size(), 1u);
    EXPECT_FALSE(after.PassPurchased);
    EXPECT_TRUE(after.UnlockedTrophyElements.empty());
    EXPECT_EQ(FindEntityItem(after.EntityItems, EIT::t_Yurra)->Level, 1);
    // The 150 coins are the price of the upgrade and `SingleCost` that of the marble, so the
    // refused actions have cost nothing.
    EXPECT_THAT(after.Currencies,
                ElementsAre(before.Currencies[0] - 150, before.Currencies[1] - before.MarbleShop[0].SingleCost,
                            before.Currencies[2], 0));
}

TEST_F(PlayerDataTest, KeepsOnlyWhatAPlayerMayHaveOfAProfile) {
    const Team owned{{EIT::t_Jade, 0}};
    // Two of the teams may be empty, and index 2 is the last of the three, so it is still in
    // range. The name shows that letters outside ASCII are accepted.
    const EditableProfile sound{{owned, {}, {}}, 2, ProfilePictureId::Star_Default, "Zoë-名前!", false, 0};
    // Gives back the profile that the services answer with, not the one sent, so a refused field
    // shows up with its old value.
    const auto save = [&](const EditableProfile& profile) -> EditableProfile {
        return _ann.Call(SaveDataRequest{{}, {profile}}).SaveProfileResultPiece;
    };
    ASSERT_EQ(save(sound), sound);

    // Each of these spoils one field of `sound`. The longest name has 17 characters, and index 3
    // is one past the last team.
    const std::function<void(EditableProfile&)> cheats[] = {
        [](auto& profile) { profile.Teams[0] = {{EIT::t_Jade, 1}, {EIT::t_Ark, 0}}; },
        [](auto& profile) { profile.Teams.pop_back(); },
        [](auto& profile) { profile.TeamIndex = 3; },
        [](auto& profile) { profile.TeamIndex = -1; },
        [](auto& profile) { profile.ProfilePictureId = ProfilePictureId::Ivan_Default; },
        [](auto& profile) { profile.DisplayName = ""; },
        [](auto& profile) { profile.DisplayName = "AI Opponent"; },
        [](auto& profile) { profile.DisplayName = "a\\9"; },
        [](auto& profile) { profile.DisplayName = "<b>"; },
        [](auto& profile) { profile.DisplayName = "SeventeenLetters!"; },
        // Told of matches that did not end for nothing.
        [](auto& profile) { profile.ToldMatchesEndedForNothing = 1; },
        [](auto& profile) { profile.ToldMatchesEndedForNothing = -1; },
    };
    for (const auto& cheat : cheats) {
        // Starts from a fresh copy, so that a row tests its own change and not those of the rows
        // before.
        EditableProfile wanted = sound;
        cheat(wanted);
        EXPECT_EQ(save(wanted), sound) << "row " << &cheat - cheats;
    }

    // A tutorial once played stays played, also for a client that leaves it out.
    EditableProfile played = sound;
    played.TutorialFinished = true;
    EXPECT_EQ(save(played).TutorialFinished, true);
    // Tries both an explicit false and no value at all, after the true saved above.
    for (const std::optional<bool> later : {std::optional(false), std::optional<bool>()})
        EXPECT_EQ(
            save({sound.Teams, sound.TeamIndex, sound.ProfilePictureId, sound.DisplayName, later}).TutorialFinished,
            true);
    EXPECT_TRUE(_ann.Data().TutorialFinished);
}

TEST_F(PlayerDataTest, RenewsEachGroupOfOffersAtTheFirstLoginAfterItExpires) {
    using namespace std::chrono;
    const auto expiries = [&] {
        std::vector<sys_seconds> times;
        // The data is held in the loop's own initialiser because `group` refers into it; a
        // temporary reached through the pointer would be gone before the first round.
        for (const auto data = _ann.Data(); const auto& group : data.StandardStore->ShopGroups) {
            EXPECT_FALSE(group.ShopItems.empty());
            times.push_back(group.ExpirationDateTime());
        }
        return times;
    };
    // Day 32 is no date, but `sys_days` counts on from the first of the month: 1 March plus 31
    // days is 1 April, when the monthly group expires.
    const auto march = [](int day) { return sys_days(2026y / March / day); };

    // The clock starts on Saturday the 14th, the last day of a week.
    EXPECT_THAT(expiries(), ElementsAre(march(15), march(15), march(32)));
    const auto before = _ann.Data();

    _clock.Advance(25h);
    // Buys before the data is read again. Group 1 has expired by now, yet the purchase still gets
    // the item that the player was last shown, which the check on the skin below relies on.
    _ann.Do({InventoryAction::StandardStorePurchase(1, 0)});
    EXPECT_THAT(expiries(), ElementsAre(march(16), march(22), march(32)));

    const auto after = _ann.Data();
    const auto bought = before.StandardStore->ShopGroups[1].ShopItems[0].Content.ReadAsSkin();
    EXPECT_TRUE(FindEntityItem(after.EntityItems, bought.EntityItemType)->OwnsSkin(bought.Skin));
    // The third group had not expired, so its offers have to be the same ones and not merely have
    // the same date.
    EXPECT_EQ(after.StandardStore->ShopGroups[2], before.StandardStore->ShopGroups[2]);
}

TEST_F(PlayerDataTest, ChangesBothSidesOfAFriendshipOrNeither) {
    using enum ManageFriendType;
    using enum DorvoError;
    // `friends` is expected of both players, `invitations` only of Ben, after the step. A step
    // that finds an invitation waiting the other way makes a friendship at once: Ann invites Ben
    // (0 friends, 1 invitation), then Ben invites Ann (1 friend, 0 invitations).
    const struct {
        BackendCaller &caller, &target;
        ManageFriendType change;
        std::optional<DorvoError> refusal;
        size_t friends, invitations;
    } steps[] = {
        {_ann, _ann, Send, PlayFabIdsAreIdentical, 0, 0},
        {_ann, _ben, Accept, PlayerDidNotReceiveInvitation, 0, 0},
        {_ann, _ben, Send, {}, 0, 1},
        {_ann, _ben, Send, AlreadyInvitedThisPlayer, 0, 1},
        {_ann, _ben, Accept, PlayerDidNotReceiveInvitation, 0, 1},
        {_ben, _ann, Reject, {}, 0, 0},
        {_ann, _ben, Send, {}, 0, 1},
        {_ben, _ann, Send, {}, 1, 0},
        {_ann, _ben, Send, AlreadyFriends, 1, 0},
        {_ann, _ben, Remove, {}, 0, 0},
        {_ben, _ann, Remove, NotFriends, 0, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(step.caller.Call(ManageFriendsRequest{step.target.EntityId, step.change}).DorvoError, step.refusal);
        EXPECT_EQ(_ann.Data().Friends.size(), step.friends);
        EXPECT_EQ(_ben.Data().Friends.size(), step.friends);
        EXPECT_EQ(_ben.Data().Invitations.size(), step.invitations);
    }
    EXPECT_EQ(_ann.Call(ManageFriendsRequest{"nobody", Send}).DorvoError, GetTargetPlayerProfileError);
}

TEST_F(PlayerDataTest, SuggestsThePlayersWhoWereHereLastAndShowsTheirProfiles) {
    // Only Ben reads his data after this, so he is the one who was here last and comes first in
    // the ranking.
    _clock.Advance(10min);
    const auto ben = _ben.Data();

    const auto rows = _ann.Get(_ann.Backend.GetLeaderboard({PfStatisticKeys::MinutesPassedBoard, 20, 1})).Rankings;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Entity.Id, _ben.EntityId);
    // The score is a count of minutes, 72 * 1440 + 10 = 103'690. The ten are those that the clock
    // was advanced by.
    EXPECT_THAT(rows[0].Scores, ElementsAre(std::to_string(72 * 24 * 60 + 10)));
    EXPECT_EQ(StatMetadataSerializer::DeserializeMinutesMetadata(rows[0].Metadata).Name, ben.DisplayName);
    EXPECT_EQ(rows[1].Rank, 2);

    const auto snapshots = _ann.Call(GetProfileSnapshotsRequest{{"nobody", _ben.EntityId}}).Snapshots;
    // The unknown player is left out of the answer and does not make the whole call fail.
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].DisplayName, ben.DisplayName);
    EXPECT_EQ(snapshots[0].LastLoginTime, _clock.Now());
}

TEST_F(PlayerDataTest, ARefusedCallIsLoggedInOneLineWithItsCallerAndReasonButNeverItsToken) {
    const auto execute = [](FunctionName function, const std::string& parameter) {
        return PrintJson(ExecuteFunctionRequest{ToString(function), parameter});
    };
    const std::string unknownToken(64, 'f');
    // `Reason` is a part of the line that the refusal has to leave in the log. The oversized body
    // is a single byte over the limit.
    const struct {
        std::string Path, Token, Body, Reason;
    } calls[] = {
        {std::string(BackendProtocol::ExecuteFunction), unknownToken, execute(FunctionName::GetData, "{}"),
         "The token is not known"},
        {std::string(BackendProtocol::ExecuteFunction), _ann.Token, "[1, 2", "not the JSON"},
        {std::string(BackendProtocol::ExecuteFunction), _ann.Token,
         execute(FunctionName::GetProfileSnapshots, ToJson(GetProfileSnapshotsRequest{std::vector<std::string>(300)})),
         "InvalidArgument"},
        {std::string(BackendProtocol::ExecuteFunction), _ann.Token,
         std::string(services::ServiceRequest::MaxBodySize + 1, ' '), "too large"},
        {std::string(BackendProtocol::LoginWithGooglePlayGamesServices), "",
         PrintJson(LoginWithGooglePlayGamesServicesRequest{"a short secret", true}), "too short"},
    };
    for (const auto& [path, token, body, reason] : calls) {
        SCOPED_TRACE(reason);
        // A new capture for each row, so that exactly one line can be asked for.
        const CapturedLog log;
        _services.Answer({path, {{std::string(BackendProtocol::TokenHeader), token}}, body, "127.0.0.7"});
        ASSERT_EQ(log.Infos.size() + log.Warnings.size(), 1u);
        const std::string& line = log.Infos.empty() ? log.Warnings[0] : log.Infos[0];
        EXPECT_THAT(line, testing::AllOf(testing::HasSubstr("127.0.0.7"), testing::HasSubstr(reason)));
        // The login carries no token; there it is the secret in the body that must stay out of the
        // log. An empty string could not be searched for, since it is found in every line.
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(token.empty() ? "a short secret" : token)));
        EXPECT_TRUE(log.Errors.empty());
    }
}

} // namespace
} // namespace vexa
