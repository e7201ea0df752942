/*
 * Changes the loaded player's profile, rewards and inventory and checks them at once, before the
 * backend has a say. The starting values come from the sample records that the fixture loads, so a
 * change to those moves the numbers here. Refused changes must leave no trace, either in the
 * profile or among the queued inventory actions.
 */
#include "tests/client/data/DataTest.h"

namespace vexa {
namespace {

using Player = LoadedDataTest;
using enum EIT;

TEST_F(Player, CanWearOnlyWhatIsOwned) {
    PlayerProfile& profile = Data->Profile;
    EXPECT_TRUE(profile.SetSkinOfTeamMember(0, 1));
    EXPECT_FALSE(profile.SetSkinOfTeamMember(0, 2));
    EXPECT_TRUE(profile.SetSkinOfTeamMember(2, 0));
    EXPECT_FALSE(profile.SetSkinOfTeamMember(7, 0));
    EXPECT_TRUE(profile.SetTeamMemberOfCurrentTeam(1, Null));
    EXPECT_FALSE(profile.SetTeamMemberOfCurrentTeam(2, t_Ark));
    EXPECT_TRUE(profile.SetTeamMemberOfCurrentTeam(3, s_Beam));
    // Slot 0 shows skin 1 because skin 2 was refused, slot 1 was emptied with Null, slot 2 kept
    // its card when t_Ark was refused, and slot 3 took s_Beam.
    EXPECT_EQ(profile.Teams[1], (Team{{t_Yurra, 1}, {}, {m_BananaTrooper, 0}, {s_Beam, 0}}));

    std::vector<ProfilePictureId> announced;
    // The event brings no value, so the callback reads the profile. This also checks that the new
    // picture is stored before the event fires.
    const auto subscription =
        profile.ProfilePictureIdUpdated.Subscribe([&] { announced.push_back(profile.ProfilePictureId); });
    profile.SetProfilePictureId(ProfilePictureId::Ivan_Default);
    profile.SetProfilePictureId(ProfilePictureId::Yurra_Default);
    EXPECT_EQ(announced, std::vector{ProfilePictureId::Yurra_Default});
}

TEST_F(Player, FavoursTheEarliestOfTheMostUsedCards) {
    EXPECT_EQ(Data->Profile.FavoriteEntity(), t_Bayu);
    // With no cards left there is no favourite, and the answer is Null.
    Data->Inventory.EntityItemInstances.clear();
    EXPECT_EQ(Data->Profile.FavoriteEntity(), Null);
}

TEST_F(Player, GetsMatchRewardsAtOnceAndIsShownThemOnce) {
    Data->Rewards.SetAndApplyStatDeltas(60, 1, 50);
    EXPECT_EQ(Data->Inventory.Balance(CurrencyType::Coin), 550);
    EXPECT_TRUE(Data->Inventory.TryUnlockPassRoad(VexaPassCol::Free, 3).IsSuccess());
    EXPECT_EQ(Data->Rewards.ExtractDeltas(), (StatDeltas{60, 1, 50}));
    // Extracting also resets the deltas, so a second reader gets zeros. The rewards themselves
    // were applied earlier and stay.
    EXPECT_EQ(Data->Rewards.ExtractDeltas(), StatDeltas{});

    Data->Profile.ApplyTrophyDelta(-230);
    // The player had 210 trophies: 210 - 230 = -20, with no floor at zero, while the highest count
    // stays at 210.
    EXPECT_EQ(Data->Profile.CurrentTrophies, -20);
    EXPECT_EQ(Data->Profile.HighestTrophies, 210);
}

TEST_F(Player, QueuesExactlyTheActionsThatSucceed) {
    PlayerInventory& inventory = Data->Inventory;
    const ShopItemPointer deal{PurchaseType::Standard, 0, 0};
    const ShopItemPointer stale{PurchaseType::Standard, 4, 0};
    const MarblePointer jade{MarbleType::PickUp, 8};

    EXPECT_FALSE(inventory.IsPurchased(deal));
    EXPECT_TRUE(inventory.TryPurchaseShopItem(deal).IsSuccess());
    EXPECT_TRUE(inventory.IsPurchased(deal));
    EXPECT_EQ(inventory.TryPurchaseShopItem(deal).DorvoError, DorvoError::ItemAlreadyPurchased);
    EXPECT_FALSE(inventory.GetShopItem(stale));
    EXPECT_TRUE(inventory.TryPurchaseShopItem(stale).IsError());
    EXPECT_TRUE(inventory.TryPurchaseShopItem({PurchaseType::Coin, 9, 0}).IsSuccess());
    EXPECT_TRUE(inventory.TryPurchaseShopItem({PurchaseType::Pass}).IsSuccess());
    EXPECT_TRUE(inventory.TryOpenGift(77).IsSuccess());
    EXPECT_TRUE(inventory.TryUnlockTrophyRoad(2).IsSuccess());
    EXPECT_EQ(inventory.IsEntityUpgradable(t_Yurra).Result->RequiredCoins(), 150);
    EXPECT_TRUE(inventory.TryUpgradeEntity(t_Yurra).IsSuccess());
    EXPECT_EQ(inventory.PurchaseAndCrushMarble({MarbleType::PickUp, 9}, {}).DorvoError,
              DorvoError::MarbleItemNotFoundInShop);
    EXPECT_EQ(inventory.PurchaseAndCrushMarble(jade, MarblePurchaseCount::Multi).DorvoError,
              DorvoError::InsufficientFunds);
    // Everything that succeeded so far is waiting in the queue. The crush below sends the whole
    // queue in one call, without a frame being run.
    EXPECT_TRUE(Backend.Calls.empty());
    EXPECT_TRUE(inventory.PurchaseAndCrushMarble(jade, MarblePurchaseCount::Single).IsSuccess());

    using Action = InventoryAction;
    // Seven actions, in the order they were accepted. The numbers can differ from the pointers:
    // the marble given as 8 travels as 1, and the coin purchase drops the 9.
    EXPECT_EQ(
        Backend.Last<RunInventoryActionsRequest>().InventoryActionRequestPiece.InventoryActions,
        (std::vector{Action::StandardStorePurchase(0, 0), Action::CoinStorePurchase(0), Action::PremiumPassPurchase(),
                     Action::OpenGift(77), Action::UnlockTrophyRoad(2), Action::UpgradeEntityCard(t_Yurra),
                     Action::PurchaseAndCrushMarble(1, MarblePurchaseCount::Single)}));
}

} // namespace
} // namespace vexa
