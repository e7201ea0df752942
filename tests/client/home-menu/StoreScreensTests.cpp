/*
 * Opens the reward roads, the shop and the marble shop with unusual stored data and checks what
 * they leave out. The fixture does not open the menu by itself: each test first changes the stored
 * player or the backend's answers and then calls Open.
 */
#include "client/home-menu/shop/ShopGalleryDisplay.h"
#include "tests/client/home-menu/support/MenuDriver.h"

namespace vexa {
namespace {

using StoreScreens = MenuTest;

TEST_F(StoreScreens, RoadsWithoutRewardTablesAreEmptyAndCanBeLeft) {
    // Both totals are well above zero, so the roads have progress to show but no table of steps to
    // show it on.
    World.StoredPlayer.HighestTrophies = World.StoredPlayer.PassPoints = 900;
    World.Backend.Always<GetTitleFilesDataRequest>(GetTitleFilesDataResult{});
    Open();

    for (const auto& [button, road] : {std::pair{"Home/Trophies", "TrophyReward"}, {"Home/Pass", "VexaPass"}}) {
        Visit(button);
        // Scrolling a road without steps must neither bring one up nor block the way back.
        Drag({320, 400}, {320, 800});
        EXPECT_FALSE(IsShown("Step0"));
        Visit(std::string(road) + "/Back");
        EXPECT_TRUE(IsShown("Home/Play"));
    }
}

TEST_F(StoreScreens, AGroupWithNothingToSellTakesNoRoom) {
    const PurchasableShopItem skin{{Content::Skin(EIT::t_Yurra, 1)}, 1};
    const FlatDate expiry{2030, 1, 1};
    World.StoredPlayer.PassShop.reset();
    World.StoredPlayer.CoinShop = {};
    World.StoredPlayer.StandardStore = StandardStore{{
        {{PurchasableShopItem{}}, StandardShopType::DailyDeal, expiry},
        {{skin, skin}, StandardShopType::WeeklyDeal, expiry},
    }};
    Open();
    Visit("UpperBar/Coins");

    EXPECT_EQ(TextOf("Shop/Banner/Title"), "Weekly Deals");
    EXPECT_EQ(Context().Screens.Shop->CurrentOffset(), -120);
    // The name still uses the group's index in the stored list, 1, although the group is the first
    // one shown.
    const Node& second = Find(ShopItemElementDisplay::NodeName({PurchaseType::Standard, 1, 1}));
    EXPECT_EQ(second.Position(), Vec2(155, -120 - 160 - 20 - 145));
}

TEST_F(StoreScreens, AMarbleThatIsOnlyInStockCanOnlyBeCrushed) {
    World.StoredPlayer.MarbleShop = {};
    World.StoredPlayer.Marbles = {Content::Marble(MarbleType::Friend, 0, 7)};
    Open();
    Visit("LowerBar/MarbleTab");

    EXPECT_FALSE(IsShown("Friend/Single"));
    EXPECT_EQ(TextOf("Friend/CrushStock/Price"), "x7");
    EXPECT_EQ(Find("Friend/CrushStock").Position().x, -86);
}

} // namespace

} // namespace vexa
