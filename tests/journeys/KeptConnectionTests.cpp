#include "tests/journeys/support/LoopbackServices.h"
#include "tests/journeys/support/Shopper.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

constexpr ShopItemPointer SmallCoinPack{PurchaseType::Coin, 0, 0};

TEST(KeptConnection, ThePlayersCallsRideOneConnectionFromTheStartThroughTheMenus) {
    Shopper player({.IsOverLoopback = true, .Opens = false});
    auto& services = dynamic_cast<LoopbackServices&>(player.Services());
    player.Launch();
    ASSERT_TRUE(player.RunUntil([&] { return player.IsShown("Home/Play"); }));
    EXPECT_GE(services.Requests(), 3U);
    EXPECT_EQ(services.ConnectionsOpened(), 1U) << "for " << services.Requests() << " calls to the first screen";

    // A session in the menus, from a start with gems: a purchase, and three marbles opened, each of which sends what
    // was bought before it.
    player.BecomeRich();
    const size_t callsBefore = services.Requests();
    const size_t connectionsBefore = services.ConnectionsOpened();
    player.Go("UpperBar/Coins");
    player.Ask(player.Find(ShopItemElementDisplay::NodeName(SmallCoinPack)));
    player.Confirm();
    player.Run(2.5);
    for (int marble = 0; marble < 3; ++marble) {
        player.Go("LowerBar/MarbleTab");
        player.Ask(player.ScrollTo("MarbleShop/Special/Single"));
        player.Confirm();
        EXPECT_EQ(player.WatchCrush(), 1);
    }
    const size_t calls = services.Requests() - callsBefore;
    EXPECT_GE(calls, 3U);
    // One more, should the server have closed the kept one while the player looked at the shop.
    EXPECT_LE(services.ConnectionsOpened() - connectionsBefore, 1U) << "for " << calls << " calls";
}

} // namespace
} // namespace vexa
