#include "tests/local-services/Installation.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace vexa {
namespace {

using testing::ElementsAre;

std::vector<std::string> IdsOf(const std::vector<ScoreRankingInfo>& rows) {
    std::vector<std::string> ids;
    for (const ScoreRankingInfo& row : rows) ids.push_back(row.EntityId);
    return ids;
}

TEST(VexaServices, SuggestsOthersWithTheirSavedPictureAndEachCanBeInvited) {
    RealTimeLoop loop;
    const TemporaryFolder folder;
    const ServicesProcess services(folder / "services");
    Installation ann(loop, services, folder / "ann");
    Installation ben(loop, services, folder / "ben");
    const std::string& annId = ann.Data.Profile.EntityId;
    const std::string& benId = ben.Data.Profile.EntityId;

    ASSERT_NE(ann.Data.Profile.ProfilePictureId, ProfilePictureId::Fire_Default);
    ann.Data.Profile.SetProfilePictureId(ProfilePictureId::Fire_Default);
    loop.Await(ann.Data.Updater.UpdateProfileAndInventoryIfNeeded());

    for (Installation* player : {&ann, &ben}) {
        ASSERT_TRUE(loop.Await(player->Data.Statistics.GetSuggestedFriendList()).IsSuccess());
        ASSERT_TRUE(loop.Await(player->Data.Statistics.GetTrophyRankingList()).IsSuccess());
    }
    EXPECT_THAT(IdsOf(ann.Data.Statistics.Suggestions), ElementsAre(benId));
    EXPECT_THAT(IdsOf(ben.Data.Statistics.Suggestions), ElementsAre(annId));
    EXPECT_THAT(IdsOf(ann.Data.Statistics.TrophyRanking), testing::UnorderedElementsAre(annId, benId));
    EXPECT_EQ(ben.Data.Statistics.Suggestions.at(0).ProfilePictureId, ProfilePictureId::Fire_Default);

    for (Installation* player : {&ann, &ben}) {
        for (const ScoreRankingInfo& suggested : player->Data.Statistics.Suggestions) {
            const auto sent =
                loop.Await(player->Data.Friends.ManageFriends(ManageFriendType::Send, suggested.EntityId));
            EXPECT_TRUE(sent.IsSuccess()) << sent.ErrorString();
        }
    }
    EXPECT_THAT(ben.Data.Friends.FriendIds, ElementsAre(annId));
}

} // namespace
} // namespace vexa
