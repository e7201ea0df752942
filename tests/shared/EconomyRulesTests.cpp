/*
 * Checks the rules that decide whether an inventory action is allowed and what it does to an
 * inventory. Check only gives a verdict, while Apply gives the same verdict and, if there is no
 * refusal, changes the inventory passed to it. The tests compare whole inventories, so a side
 * effect outside the expected fields fails as well. All of them start from the sample player, pass
 * road and trophy road, which the fixture builds afresh for each test.
 */
#include "shared/economy/EconomyRules.h"
#include "tests/shared/SampleRecords.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using enum DorvoError;
using enum MarblePurchaseCount;
using Action = InventoryAction;

// Members are initialized in the order of declaration, so the sample data must stay above the
// store, and both above the rules built from them. The constructor body fills the inventory last.
struct Economy : testing::Test {
    Economy() { inventory.InitializeData(data); }

    const FlatGetDataResult data = SamplePlayerData();
    const TitlePassData pass = SamplePassRoad();
    const TitleTrophyData trophies = SampleTrophyRoad();
    TitleStore store{data.MarbleShop, data.CoinShop, data.PassShop};
    EconomyRules rules{store, pass.PassContent, trophies.TrophyContent, data.PassPoints, data.HighestTrophies};
    Inventory inventory;
};

TEST_F(Economy, ARefusedActionChangesNothing) {
    // Each row is meant to hit one particular refusal. Values in braces, such as VexaPassCol{2},
    // are enum values without a name, as a request from outside could carry them; they must be
    // refused, not treated as a neighbouring case.
    const std::pair<Action, DorvoError> cases[] = {
        {Action::StandardStorePurchase(0, 1), InsufficientFunds},
        {Action::StandardStorePurchase(0, 2), ShopIndexOutOfRange},
        {Action::StandardStorePurchase(-1, 0), ShopIndexOutOfRange},
        {Action::CoinStorePurchase(1), ShopIndexOutOfRange},
        {Action::OpenGift(78), GiftIdDoesNotExistInList},
        {Action::UnlockPassRoad(VexaPassCol::Free, 0), AlreadyUnlocked},
        {Action::UnlockPassRoad(VexaPassCol::Free, 3), NotEnoughPassPoints},
        {Action::UnlockPassRoad(VexaPassCol::Free, -1), PassLengthError},
        {Action::UnlockPassRoad(VexaPassCol::Prem, 2), NoPassDetected},
        {Action::UnlockPassRoad(VexaPassCol{2}, 2), InvalidArgument},
        {Action::UnlockTrophyRoad(1), AlreadyUnlocked},
        {Action::UnlockTrophyRoad(3), NotEnoughTrophyPoints},
        {Action::UnlockTrophyRoad(4), InvalidArgument},
        {Action::UpgradeEntityCard(EIT::t_Ark), TravelerNotFound},
        {Action::UpgradeEntityCard(EIT::t_Bayu), AlreadyMaxLevel},
        {Action::UpgradeEntityCard(EIT::m_BananaTrooper), InsufficientLevelPoints},
        {Action::UpgradeEntityCard(EIT::s_Beam), InsufficientFunds},
        {Action::PurchaseAndCrushMarble(0, Single), InsufficientFunds},
        {Action::PurchaseAndCrushMarble(2, Single), MarbleShopIndexOutOfRange},
        {Action::PurchaseAndCrushMarble(1, MarblePurchaseCount{2}), InvalidArgument},
        {Action::CrushMarbleInStock(MarbleType::Special, 1), MarbleNotFoundInStock},
        {Action::CrushMarbleInStock(MarbleType::Seasonal, 0), NotEnoughMarbles},
        {{InventoryActionType{2}}, InvalidArgument},
    };
    // The inventory is not reset between rows, so each row also relies on the earlier refusals
    // having left it alone.
    const Inventory before = inventory;
    for (const auto& [action, refusal] : cases) {
        SCOPED_TRACE(ToString(refusal));
        EXPECT_EQ(rules.Check(inventory, action).Refusal, refusal);
        EXPECT_EQ(rules.Apply(inventory, action).Refusal, refusal);
        EXPECT_TRUE(inventory == before);
    }
}

TEST_F(Economy, AnActionTakesItsPriceAndGivesItsRewardOnce) {
    const struct {
        Action action;
        // Writes the expected end state as absolute values, and touches only the fields that the
        // action may change.
        void (*change)(Inventory&);
        // The verdict when the same action is checked again afterwards; empty means that it may be
        // repeated, as with the coin purchase.
        std::optional<DorvoError> secondTime;
        // What the caller gets back to crush. Marbles that are crushed at once appear here and not
        // in the inventory, which is why the Multi row expects 11 marbles in the outcome but
        // changes nothing except a balance.
        std::optional<Content> crushed = {};
    } cases[] = {
        {Action::StandardStorePurchase(0, 0),
         [](Inventory& i) {
             i.VirtualCurrencies[0] = 400;
             i.EntityItemInstances[0].LevelPoints = 25;
             i.StandardStore.ShopGroups[0].ShopItems[0].PurchasesRemaining = 0;
         },
         ItemAlreadyPurchased},
        {Action::CoinStorePurchase(0), [](Inventory& i) { i.VirtualCurrencies = {550, 980, 3, 0}; }, {}},
        {Action::PremiumPassPurchase(),
         [](Inventory& i) {
             i.VirtualCurrencies[1] = 400;
             i.HasPass = true;
         },
         ItemAlreadyPurchased},
        {Action::OpenGift(77),
         [](Inventory& i) {
             i.UnopenedGiftInfo.clear();
             i.EntityItemInstances[2].Skins = {2};
         },
         GiftIdDoesNotExistInList},
        {Action::UnlockPassRoad(VexaPassCol::Free, 1),
         [](Inventory& i) {
             i.VirtualCurrencies[0] = 510;
             // Claims are kept as inclusive ranges. Element 0 was claimed already, so claiming 1
             // widens its range to 0 to 1 instead of adding another.
             i.UnlockedFreeElements = {{0, 1}};
         },
         AlreadyUnlocked},
        {Action::UnlockTrophyRoad(2),
         [](Inventory& i) {
             i.MarbleStock[0].Count = 6;
             i.UnlockedTrophyElements = {{0, 2}};
         },
         AlreadyUnlocked},
        {Action::UpgradeEntityCard(EIT::t_Yurra),
         [](Inventory& i) {
             // An upgrade costs currency and raises the level but does not use up LevelPoints, so
             // those are absent here.
             i.VirtualCurrencies[0] = 350;
             i.EntityItemInstances[0].Level = 1;
         },
         InsufficientLevelPoints},
        {Action::PurchaseAndCrushMarble(1, Multi), [](Inventory& i) { i.VirtualCurrencies[1] = 100; },
         InsufficientFunds, Content::PickupMarble(EIT::t_Jade, 11)},
        {Action::CrushMarbleInStock(MarbleType::Special, 0),
         [](Inventory& i) { i.MarbleStock.erase(i.MarbleStock.begin()); }, MarbleNotFoundInStock,
         Content::Marble(MarbleType::Special, 0, 4)},
    };
    for (const auto& [action, change, secondTime, crushed] : cases) {
        SCOPED_TRACE(int(action.Type));
        // Both copies come from the untouched fixture, so the rows do not build on each other and
        // can be reordered.
        Inventory actual = inventory;
        Inventory expected = inventory;
        change(expected);

        const ActionOutcome outcome = rules.Apply(actual, action);
        EXPECT_FALSE(outcome.Refusal);
        EXPECT_EQ(outcome.CrushedMarbles, crushed);
        EXPECT_TRUE(actual == expected);
        EXPECT_EQ(rules.Check(actual, action).Refusal, secondTime);
    }
}

TEST_F(Economy, ThePassOpensThePremiumColumn) {
    // Set directly rather than bought, so that the price of the pass does not enter the balance
    // checked below.
    inventory.HasPass = true;

    EXPECT_FALSE(rules.Apply(inventory, Action::UnlockPassRoad(VexaPassCol::Prem, 0)).Refusal);
    EXPECT_EQ(inventory.Balance(CurrencyType::Gem), 1005);
    // Element 1 was claimed before, so claiming 0 extends that range downwards.
    EXPECT_EQ(IndexRangeListToString(inventory.UnlockedPremElements), "[0-1]");
}

TEST_F(Economy, MissingTablesAreRefusals) {
    store = {};
    // 1000 points and trophies are plenty for the elements asked for, so the refusals come from
    // the missing tables and not from a lack of progress.
    const EconomyRules bare{store, {}, {}, 1000, 1000};

    EXPECT_EQ(bare.Apply(inventory, Action::PremiumPassPurchase()).Refusal, ItemIdNotFound);
    EXPECT_EQ(bare.Apply(inventory, Action::UnlockPassRoad(VexaPassCol::Free, 1)).Refusal, GetTitleFilesError);
    EXPECT_EQ(bare.Apply(inventory, Action::UnlockTrophyRoad(2)).Refusal, GetTitleFilesError);
}

TEST_F(Economy, ContentsApplyInOrderAndSkipCardsThatAreNotOwned) {
    Inventory expected = inventory;
    // Ark arrives with 7 points, not 12, and without a skin: the 5 points and the skin come before
    // the card in the list and are dropped, not kept for later.
    expected.EntityItemInstances.push_back({EIT::t_Ark, 0, 7, 0, {}});
    expected.MarbleStock.push_back(Content::PickupMarble(EIT::t_Ark, 2));
    // Given twice below but owned once.
    expected.ProfilePictureIds.push_back(ProfilePictureId::Ark_Default);
    // The sum would pass the largest int, so the balance stops there instead of wrapping to a
    // negative number.
    expected.VirtualCurrencies[0] = INT32_MAX;

    inventory.ProcessSuccessfulMarbleOpen(std::vector{
        Content::EntityItemPoints(EIT::t_Ark, 5),
        Content::Skin(EIT::t_Ark, 1),
        Content::NewEntityItem(EIT::t_Ark),
        Content::EntityItemPoints(EIT::t_Ark, 7),
        Content::PickupMarble(EIT::t_Ark, 2),
        Content::ProfilePicture(ProfilePictureId::Ark_Default),
        Content::ProfilePicture(ProfilePictureId::Ark_Default),
        Content::Currency(CurrencyType::Coin, INT32_MAX),
        Content::Empty(),
    });
    EXPECT_TRUE(inventory == expected);
}

} // namespace
} // namespace vexa
