#include "platform/storage/Files.h"
#include "tests/local-services/Installation.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>

namespace vexa {
namespace {

using testing::ElementsAre;

Task<> Open(PlayerInventory& inventory, LoadResult<CrushInventoryActionState> crush) {
    const CrushResult contents = co_await crush.Result.value().CrushResultTask;
    inventory.ProcessSuccessfulMarbleOpen(contents.Result.value());
}

/// Does one of everything that a new player can, and saves.
void Play(RealTimeLoop& loop, DataContext& data) {
    PlayerInventory& inventory = data.Inventory;
    while (!inventory.UnopenedGiftInfo.empty()) {
        ASSERT_TRUE(inventory.TryOpenGift(inventory.UnopenedGiftInfo.front().UniqueGiftNum).IsSuccess());
    }
    EXPECT_TRUE(inventory.TryUnlockTrophyRoad(0).IsSuccess());
    EXPECT_TRUE(inventory.TryUnlockPassRoad(VexaPassCol::Free, 0).IsSuccess());
    loop.Await(Open(inventory, inventory.CrushMarbleInStock({MarbleType::Special, 0})));
    loop.Await(Open(inventory, inventory.PurchaseAndCrushMarble({MarbleType::Friend, 0}, MarblePurchaseCount::Single)));
    EXPECT_TRUE(inventory.TryPurchaseShopItem({PurchaseType::Coin, 0, 0}).IsSuccess());
    EXPECT_TRUE(inventory.TryPurchaseShopItem({PurchaseType::Standard, 1, 0}).IsSuccess());
    EXPECT_TRUE(inventory.TryUpgradeEntity(EIT::t_Yurra).IsSuccess());

    const auto [card, skin] = inventory.GetShopItem({PurchaseType::Standard, 1, 0})->Content.ReadAsSkin();
    data.Profile.SetTeamIndex(1);
    data.Profile.CurrentTeam() = {{card, static_cast<uint8_t>(skin)}};
    data.Profile.SetDisplayName("Ann");
    loop.Await(data.Updater.UpdateProfileAndInventoryIfNeeded());
}

TEST(VexaServices, LosesNothingThatItAnsweredHoweverItIsStopped) {
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        RealTimeLoop loop;
        const TemporaryFolder folder;
        ServicesProcess first(folder / "services");
        Installation ann(loop, first, folder / "ann");
        Installation ben(loop, first, folder / "ben");
        const PlayerProfile& profile = ann.Data.Profile;

        EXPECT_TRUE(loop.Await(ben.Data.Friends.ManageFriends(ManageFriendType::Send, profile.EntityId)).IsSuccess());
        EXPECT_TRUE(loop.Await(ann.Data.Friends.ManageFriends(ManageFriendType::Accept, ben.Data.Profile.EntityId))
                        .IsSuccess());
        ben.Data.Matchmaker.CreateTicketAndFindMatch();
        Play(loop, ann.Data);

        EXPECT_EQ(first.Stop(signal) == 0, signal != SIGKILL);
        loop.RunUntil([&] { return ben.Data.Matchmaker.CurrentStep() >= MatchmakingStep::CreateTicketFailed; });
        for (const auto& file : std::filesystem::directory_iterator(folder / "services")) {
            EXPECT_THAT(ReadWholeFile(file), testing::Not(testing::HasSubstr(profile.EntityToken)));
            const bool othersMayRead =
                (file.status().permissions() & std::filesystem::perms::others_read) != std::filesystem::perms::none;
            EXPECT_EQ(othersMayRead, file.path().filename() == "certificate.pem") << file;
        }

        const ServicesProcess second(folder / "services");
        const Installation annAgain(loop, second, folder / "ann");
        EXPECT_EQ(second.Certificate, first.Certificate);
        EXPECT_EQ(static_cast<const Inventory&>(annAgain.Data.Inventory), ann.Data.Inventory);
        EXPECT_EQ(static_cast<const EditableProfile&>(annAgain.Data.Profile), profile);
        EXPECT_THAT(annAgain.Data.Friends.FriendIds, ElementsAre(ben.Data.Profile.EntityId));
    }
}

} // namespace
} // namespace vexa
