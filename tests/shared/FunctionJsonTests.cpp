/*
 * Fixes the JSON that client and backend exchange: key names, number ranges, the treatment of null
 * and unknown keys, and the argument slots of inventory actions. Most tests go through FromJson
 * and ToJson together. Reading tolerates additions and repairs teams, but throws a RecordError
 * when a value has the wrong type or does not fit its field.
 */
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FriendFunctions.h"
#include "shared/functions/FunctionJson.h"
#include "shared/functions/TicketFunction.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vexa {
namespace {

using nlohmann::json;

template <class Record>
void ExpectReadAndWrittenAs(const std::string& text) {
    EXPECT_EQ(json::parse(ToJson(FromJson<Record>(text))), json::parse(text));
}

TEST(FunctionJson, KeysAreTheFieldNames) {
    // These pieces have no outer braces, because requests and results share them and join them
    // into larger objects below.
    const std::string noError = R"("DorvoError": null, "PlayFabError": null)";
    // The numbers sit at the edges: Val0 must keep its sign, and Val2 holds the largest unsigned
    // 32-bit value.
    const std::string actions = R"("InventoryActionRequestPiece":
        {"InventoryActions": [{"Type": 5, "Val0": -1, "Val1": 2, "Val2": 4294967295}],
         "RunId": "0123456789abcdef0123456789abcdef", "FirstActionNumber": 31})";
    const std::string profile = R"("Teams": [], "TeamIndex": 2, "ProfilePictureId": 14, "DisplayName": "Zoë",
        "TutorialFinished": true, "ToldMatchesEndedForNothing": 3)";
    // One card has a list of skins and the other null, and both must be written back as they came.
    const std::string pieces = actions + R"(, "SaveProfileRequestPiece": {)" + profile + R"(,
        "EntityItemInstancesForTeam": [{"EntityItemType": 5, "Level": 1, "LevelPoints": 2, "TimesUsed": 3, "Skins": [1]},
                                       {"EntityItemType": 6, "Level": 0, "LevelPoints": 0, "TimesUsed": 0, "Skins": null}]})";
    const std::string crushes = noError + R"(, "InventoryActionResultPiece": {"MarbleCrushResultPointers":
        [{"Index": 5, "CrushContents": [{"Type": 5, "ContentId": 3, "SecondaryId": 2, "Count": 1}]}]})";
    const std::string saved = crushes + R"(, "SaveProfileResultPiece": {)" + profile + "}";

    ExpectReadAndWrittenAs<GetDataRequest>("{}");
    ExpectReadAndWrittenAs<GetDataResult>(
        R"({"DorvoError": 6006, "PlayFabError": 2, "Result": "x", "CommunicatorDomain": null})");
    ExpectReadAndWrittenAs<RunInventoryActionsRequest>("{" + actions + "}");
    ExpectReadAndWrittenAs<RunInventoryActionsResult>("{" + crushes + "}");
    ExpectReadAndWrittenAs<SaveDataRequest>("{" + pieces + "}");
    ExpectReadAndWrittenAs<SaveDataResult>("{" + saved + "}");
    ExpectReadAndWrittenAs<InitialCreateTicketRequest>(R"({"Mode": "mode", )" + pieces + "}");
    ExpectReadAndWrittenAs<InitialCreateTicketResult>(
        "{" + saved + R"(, "TicketResponse": {"TicketId": "T", "Assignment": null, "MatchmakingError": 11}})");
    ExpectReadAndWrittenAs<GetTitleFilesDataRequest>(R"({"PassRewards": false, "TrophyRewards": true})");
    ExpectReadAndWrittenAs<ManageFriendsRequest>(R"({"TargetEntityId": "bob", "ManageFriendMode": 3})");
    ExpectReadAndWrittenAs<GetProfileSnapshotsResult>("{" + noError + R"(, "Snapshots": [{
        "EntityId": "bob", "DisplayName": "Bob", "ProfilePictureId": 1, "CurrentTrophies": 2,
        "TeamMembers": [{"EntityItemType": 3, "Skin": 1}], "LastLoginTime": "2026-12-18T01:26:23Z", "TotalWins": 4,
        "HighestTrophies": 5, "FavoriteEntityItem": 6, "EntityItemCount": 7}]})");
}

TEST(FunctionJson, RepairsATeamAndOverlooksUnknownKeys) {
    // The null member becomes an empty slot, and the second card of type 2 is dropped because a
    // team holds a card once. The first one keeps its place and its skin. Without a DorvoError key
    // the result counts as a success.
    const auto result = FromJson<SaveDataResult>(R"({"New": 1, "SaveProfileResultPiece": {"Teams":
        [{"TeamMembers": [null, {"EntityItemType": 2, "Skin": 2}, {"EntityItemType": 2}]}]}})");

    EXPECT_FALSE(result.IsError());
    EXPECT_EQ(result.SaveProfileResultPiece.Teams, (std::vector{Team{{}, {EIT::t_Bayu, 2}}}));
}

TEST(FunctionJson, RefusesWhatIsNotTheRecord) {
    // The 100,000 open brackets must end in an exception, not in exhausted stack. 4294967296 and
    // 65537 would turn into 0 and 1 if they were cut to 32 and 16 bits, and so pass for valid
    // values.
    const std::string cases[] = {
        "",
        "null",
        "[]",
        R"({"Snapshots": [)",
        std::string(100'000, '['),
        R"({"DorvoError": "6006"})",
        R"({"DorvoError": 1.5})",
        R"({"DorvoError": 4294967296})",
        R"({"Snapshots": {}})",
        R"({"Snapshots": [{"ProfilePictureId": 15}]})",
        R"({"Snapshots": [{"FavoriteEntityItem": 65537}]})",
        R"({"Snapshots": [{"TeamMembers": [{"EntityItemType": 1, "Skin": 3}]}]})",
        R"({"Snapshots": [{"LastLoginTime": "2026-02-30T00:00:00Z"}]})",
    };
    for (const std::string& text : cases) {
        // Shortened so that the row of brackets does not flood the failure message.
        EXPECT_THROW(FromJson<GetProfileSnapshotsResult>(text), RecordError) << text.substr(0, 80);
    }
}

TEST(FunctionJson, WritesANameThatIsNotUtf8) {
    // The JSON library throws by default when it writes invalid UTF-8. Here the bad byte becomes
    // the replacement character, so an odd name cannot block a request.
    EXPECT_EQ(FromJson<ManageFriendsRequest>(ToJson(ManageFriendsRequest{"a\xFF"})).TargetEntityId, "a\uFFFD");
}

TEST(InventoryAction, PutsItsArgumentsWhereTheBackendReadsThem) {
    using Action = InventoryAction;
    // The columns are Type, Val0, Val1 and Val2. An action with a single index repeats it in Val0
    // and Val1, as CoinStorePurchase(4) gives 4, 4, while a gift's number goes into Val2 alone.
    const std::pair<Action, std::array<int, 4>> cases[] = {
        {Action::StandardStorePurchase(1, 2), {0, 1, 2, 0}},
        {Action::PremiumPassPurchase(), {1, 0, 0, 0}},
        {Action::CoinStorePurchase(4), {3, 4, 4, 0}},
        {Action::OpenGift(77), {5, 0, 0, 77}},
        {Action::UnlockPassRoad(VexaPassCol::Prem, 3), {6, 1, 3, 0}},
        {Action::UnlockTrophyRoad(12), {7, 12, 12, 0}},
        {Action::UpgradeEntityCard(EIT::t_Aros), {8, 6, 6, 0}},
        {Action::PurchaseAndCrushMarble(2, MarblePurchaseCount::Multi), {9, 2, 1, 0}},
        {Action::CrushMarbleInStock(MarbleType::PickUp, 8), {10, 2, 8, 0}},
    };
    for (const auto& [action, values] : cases) {
        EXPECT_EQ((std::array{int(action.Type), action.Val0, action.Val1, int(action.Val2)}), values);
    }
}

} // namespace
} // namespace vexa
