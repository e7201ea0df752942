/*
 * Plays through the shop, the marble shop, the trophy road and the pass as a player would, with
 * taps on the drawn menu, and then checks what the player holds. A Shopper runs the game: Become
 * or BecomeRich sets the account before a screen is opened, Go opens one, Offer or ScrollTo finds
 * what to tap, Ask requests it and Confirm pays. Holdings are copied before a purchase, because
 * the live ones move on, and are compared afterwards, often again after a restart. Several tests
 * run the game for a set pause between taps, so that timing is part of what they check.
 */
#include "client/home-menu/shop/ShopGalleryDisplay.h"
#include "tests/journeys/support/Shopper.h"

namespace vexa {
namespace {

using Phase = Shopper::Phase;

constexpr ShopItemPointer Pass{PurchaseType::Pass};
// The first number picks the group in the store and the second the item within it, both counted
// from 0: Portrait is the third item of the first group. The tests read the live store through
// these places, so another layout changes what they buy.
constexpr ShopItemPointer FreeCoins{PurchaseType::Standard, 0, 0};
constexpr ShopItemPointer GemsForCoins{PurchaseType::Standard, 0, 1};
constexpr ShopItemPointer Portrait{PurchaseType::Standard, 0, 2};
constexpr ShopItemPointer CardPoints{PurchaseType::Standard, 0, 3};
constexpr ShopItemPointer WeeklySkin{PurchaseType::Standard, 1, 0};
constexpr ShopItemPointer MonthlySkin{PurchaseType::Standard, 2, 0};
constexpr ShopItemPointer SmallCoinPack{PurchaseType::Coin, 0, 0};

/// Runs on the shortest and on the tallest screen, and takes pictures.
class ShoppingOnEveryScreen : public testing::TestWithParam<int> {
protected:
    Shopper _player{{.ScreenHeight = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Heights, ShoppingOnEveryScreen, testing::Values(960, 1200));

TEST_P(ShoppingOnEveryScreen, EveryKindOfOfferIsBoughtAndKept) {
    const struct {
        ShopItemPointer Pointer;
        ContentType Gives;
        std::string Name;
    } offers[] = {
        {Pass, ContentType::Pass, "pass"},
        {FreeCoins, ContentType::Currency, "free"},
        {GemsForCoins, ContentType::Currency, "gems"},
        {Portrait, ContentType::ProfilePicture, "portrait"},
        {CardPoints, ContentType::EntityItemPoints, "points"},
        {WeeklySkin, ContentType::Skin, "weekly"},
        {MonthlySkin, ContentType::Skin, "monthly"},
        {SmallCoinPack, ContentType::Currency, "coins"},
    };
    _player.BecomeRich();
    _player.Go("LowerBar/ShopTab");

    for (const auto& [pointer, gives, name] : offers) {
        SCOPED_TRACE(name);
        // Taken by value before the purchase, because buying changes the store that the item lives
        // in. The price and the content are needed from the time before.
        const ShopItem item = _player.Holdings().GetShopItem(pointer).value();
        ASSERT_EQ(item.Content.Type, gives);

        // The expected result is worked out with the inventory's own steps, the price off and then
        // the content in, so the test holds no amounts. It proves that the taps come to exactly
        // this, once.
        Inventory expected = _player.Holdings();
        expected.SubtractCurrency(item.Cost);
        expected.ProcessContent(item.Content);

        const Node& offer = _player.Offer(pointer);
        _player.Photograph("shop-" + name);
        _player.Ask(offer);
        _player.Photograph("confirm-" + name);
        _player.Confirm();
        _player.Photograph("gain-" + name);
        _player.Run(2.5);

        // A purchase also changes the store, such as how often an item may still be bought, and
        // the two steps above are not relied on for that. Taking the store over limits the
        // comparison to everything else; the sold-out mark is checked separately.
        expected.StandardStore = _player.Holdings().StandardStore;
        EXPECT_TRUE(expected == _player.Holdings());
        EXPECT_EQ(_player.IsShown(offer.Name() + "/SoldOut"), pointer.PurchaseType == PurchaseType::Standard);
        EXPECT_EQ(_player.TextOf("UpperBar/Coins"), std::to_string(_player.Coins()));
        EXPECT_EQ(_player.TextOf("UpperBar/Gems"), std::to_string(_player.Gems()));
    }

    _player.ExpectSameHoldingsAfterRestart();
    _player.Go("LowerBar/ShopTab");
    EXPECT_FALSE(_player.IsShown(ShopItemElementDisplay::NodeName(Pass)));
}

TEST(Shopping, RefusalsAndSecondThoughtsCostNothing) {
    Shopper player;
    player.Become([](FlatGetDataResult& data) {
        // Balances stand in the order coins, gems, friend points. 299 coins are too few for
        // GemsForCoins, yet the Portrait must stay within reach, or its pop-up further down would
        // never open.
        data.Currencies = {299, 200, 0, 0};
        data.StandardStore->ShopGroups[0].ShopItems[FreeCoins.ShopItemIndex].PurchasesRemaining = 0;
    });
    // Copied once Become has set the account and compared only at the end, after a restart, so one
    // comparison covers the refusals, both ways out of the pop-up and the marble.
    const Inventory before = player.Holdings();
    player.Go("LowerBar/ShopTab");

    const struct {
        ShopItemPointer pointer;
        const char* said;
        const char* picture;
    } refusals[] = {{GemsForCoins, "You cannot afford that yet.", "toast-too-dear"},
                    {FreeCoins, "You have it already.", "toast-sold-out"}};
    for (const auto& [pointer, said, picture] : refusals) {
        player.Ask(player.Offer(pointer));
        EXPECT_FALSE(player.IsAsking());
        player.Step(10);
        player.SavePicture(picture);
        EXPECT_EQ(player.TakeToast(), said);
    }

    player.Ask(player.Offer(Portrait));
    // Read after Ask, since finding the Portrait may itself have scrolled the shop. The drag over
    // 300 units would move a shop that still listens, so the offset must be exactly the same.
    const float offset = player.Menu().Context().Screens.Shop->CurrentOffset();
    player.Drag({320, 500}, {320, 800});
    player.Run(1);
    EXPECT_EQ(player.Menu().Context().Screens.Shop->CurrentOffset(), offset) << "It scrolled behind the pop-up";
    player.Go("PurchaseConfirmation/Cancel");
    EXPECT_FALSE(player.IsAsking());

    player.Ask(player.Offer(Portrait));
    player.Tap(Vec2(320, 60));
    EXPECT_FALSE(player.IsAsking());

    player.Go("LowerBar/MarbleTab");
    player.Ask(player.ScrollTo("MarbleShop/Seasonal/Single"));
    EXPECT_FALSE(player.IsAsking());
    EXPECT_EQ(player.TakeToast(), "You cannot afford that yet.");

    player.Restart();
    EXPECT_TRUE(before == player.Holdings());
}

TEST(Shopping, ADoubleTapBuysOnce) {
    Shopper player;
    const int gems = player.Gems();
    player.Go("UpperBar/Coins");
    player.Ask(player.Find(ShopItemElementDisplay::NodeName(SmallCoinPack)));

    // Kept as a point, because the second tap must land here whatever the first one did to the
    // button. Looking the button up again could fail once the pop-up is closing.
    const Vec2 button = player.Find("PurchaseConfirmation/Confirm").WorldBounds().Center();
    player.Tap(button);
    player.Tap(button);

    EXPECT_EQ(player.Gems(), gems - player.Holdings().GetShopItem(SmallCoinPack)->Cost.Price);
    player.ExpectSameHoldingsAfterRestart();
}

TEST(Shopping, QuickTapsThroughAPopUpSpendNothingThatWasNotMeant) {
    // The confirmation's button comes over the offer beside the free one: a finger that went on tapping where the
    // button is would claim the free coins, open the next offer and buy it.
    const struct {
        // Counts the tap that opens the pop-up as well. {4, 0.1} is that tap and three more after
        // 0.1, 0.2 and 0.3 seconds; {11, 0.1} goes on for a full second.
        int Taps;
        double Pause;
        const char* Picture;
    } bursts[] = {{4, 0.1, "quick-taps-free"}, {4, 0.25, nullptr}, {5, 0.3, nullptr}, {11, 0.1, nullptr}};
    for (const auto& [taps, pause, picture] : bursts) {
        SCOPED_TRACE(fmt::format("{} taps {} s apart", taps, pause));
        Shopper player;
        player.Go("LowerBar/ShopTab");
        const Node& free = player.Offer(FreeCoins);
        const Rect gems = player.Offer(GemsForCoins).WorldBounds();
        const Inventory before = player.Holdings();

        player.Tap(free);
        const Vec2 spot = player.Find("PurchaseConfirmation/Confirm").WorldBounds().Center();
        // Guards the test itself: if the button did not lie over the gems offer, stray taps would
        // hit nothing for sale, and the checks below would pass without proving anything.
        ASSERT_TRUE(gems.Contains(spot));
        for (int tap = 1; tap < taps; ++tap) {
            player.Run(pause);
            player.Tap(spot);
            if (tap == 2 && picture) player.SavePicture(picture);
        }
        player.Run(1);
        EXPECT_TRUE(player.IsAsking());
        EXPECT_TRUE(before == player.Holdings()) << "the burst got through";

        // A tap after a pause is meant.
        player.Run(player.OpeningTime);
        player.Tap(spot);
        player.Run(1);
        EXPECT_FALSE(player.IsAsking());
        // The free offer pays 50 coins, once. The same spot lies over GemsForCoins, so the tap
        // that confirms must not reach the tile beneath as well.
        EXPECT_EQ(player.Coins(), before.Balance(CurrencyType::Coin) + 50);
        EXPECT_FALSE(player.Holdings().IsPurchased(GemsForCoins));
        player.ExpectSameHoldingsAfterRestart();
    }
}

TEST(Shopping, AFingerThatGoesOnTappingAtAPopUpIsHeardSoon) {
    // Taps that come too fast for the pop-up to take one are refused; a player who goes on tapping because nothing
    // seems to happen is let through in a moment, and the pop-up under the next tap opens as shut as the first did.
    for (const double pause : {0.1, 0.3}) {
        SCOPED_TRACE(fmt::format("taps {} s apart", pause));
        Shopper player;
        player.Go("LowerBar/ShopTab");
        const Node& free = player.Offer(FreeCoins);
        const int coins = player.Coins();

        player.Tap(free);
        const Vec2 spot = player.Find("PurchaseConfirmation/Confirm").WorldBounds().Center();
        double tapping = 0;
        // tapping adds up the seconds since the offer was tapped. The limit of 3 ends the loop if
        // no tap is let through, and the check of the coins then fails.
        while (player.Coins() == coins && tapping < 3) {
            player.Run(pause);
            tapping += pause;
            player.Tap(spot);
        }
        EXPECT_EQ(player.Coins(), coins + 50);
        // A tap comes only once per pause, so the first one after the gate opens can be late by up
        // to one pause; 0.1 is slack. With a pause of 0.3 the coins must be in by LongestShut +
        // 0.4 seconds.
        EXPECT_LE(tapping, TapGate::LongestShut + pause + 0.1);

        // A second of the same taps opens the offer under them, and no more.
        for (int tap = 0; tap < static_cast<int>(1 / pause); ++tap) {
            // 1 / pause is cut to a whole number: ten taps at 0.1, but three at 0.3, which make
            // 0.9 seconds.
            player.Run(pause);
            player.Tap(spot);
        }
        player.Run(1);
        EXPECT_TRUE(player.IsAsking());
        EXPECT_FALSE(player.Holdings().IsPurchased(GemsForCoins));
        EXPECT_EQ(player.Coins(), coins + 50);
    }
}

TEST(Shopping, NoPopUpThatSpendsTakesATapWhileItOpens) {
    Shopper player;
    player.Become([](FlatGetDataResult& data) {
        // Money and card points are plentiful, so a tap on Confirm that does nothing was refused
        // for its timing and not for want of means.
        data.Currencies = {20'000, 5'000, 600, 0};
        data.EntityItems.at(0).LevelPoints = 10'000;
    });
    const struct {
        const char* Name;
        std::function<void()> Open;
    } popUps[] = {
        {"offer", [&] { player.Tap(player.Offer(GemsForCoins)); }},
        {"pass", [&] { player.Tap(player.Offer(Pass)); }},
        {"upgrade",
         [&] {
             player.Menu().Context().Actions.SetEntityUpgradeConfirmationDisplay(
                 player.Holdings().EntityItemInstances.at(0).EntityItemType, {});
         }},
        {"marble", [&] { player.Tap(player.ScrollTo("MarbleShop/Special/Single")); }},
    };
    for (const auto& [name, open] : popUps) {
        SCOPED_TRACE(name);
        player.Go(std::string(name) == "marble" ? "LowerBar/MarbleTab" : "LowerBar/ShopTab");
        const Inventory before = player.Holdings();
        open();
        player.Run(0.1);
        player.Tap("PurchaseConfirmation/Confirm");
        player.Run(1);
        EXPECT_TRUE(player.IsAsking());
        EXPECT_TRUE(before == player.Holdings());
        if (player.IsAsking()) player.Go("PurchaseConfirmation/Cancel");
        player.Run(3);
    }
}

TEST(Shopping, ATileShowsOnlyItsPresentCard) {
    Shopper player;
    player.Become([](FlatGetDataResult& data) {
        auto& daily = data.StandardStore->ShopGroups[0].ShopItems;
        // Levels are stored from 0, so 9 is the one shown as 10, the highest, and the tile says
        // MAX instead of counting points.
        FindEntityItem(data.EntityItems, EIT::t_Yurra)->Level = 9;
        daily[0].Content = Content::EntityItemPoints(EIT::t_Yurra, 5);
        daily[1].Content = Content::Empty();
        daily[2].Content = Content::EntityItemPoints(EIT::t_Duke, 5);
    });
    const auto tile = [](int index) { return ShopItemElementDisplay::NodeName({PurchaseType::Standard, 0, index}); };

    // The second visit finds displays that have been through the whole shop.
    for (int visit = 0; visit < 2; ++visit) {
        player.Go("LowerBar/ShopTab");
        EXPECT_EQ(player.TextOf(tile(0) + "/Experience"), "MAX");
        EXPECT_FALSE(player.IsShown(tile(1)));
        EXPECT_FALSE(player.IsShown(tile(2) + "/Experience")) << "Duke is not owned";
        EXPECT_EQ(player.Find(tile(2)).Position().x, 200);

        player.Offer(SmallCoinPack);
        player.Go("LowerBar/HomeTab");
    }
}

TEST_P(ShoppingOnEveryScreen, MarblesAreCrushedOnePrizeToATap) {
    _player.Become([](FlatGetDataResult& data) {
        data.Currencies = {20'000, 5'000, 600, 0};
        data.Marbles = {Content::Marble(MarbleType::Special, 0, 3)};
    });
    _player.Go("LowerBar/MarbleTab");
    _player.Photograph("marble-shop");

    _player.Ask(_player.Find("MarbleShop/Special/Multi"));
    _player.Photograph("confirm-marbles");
    _player.Confirm();
    _player.WaitFor(Phase::Intro);
    _player.Run(0.3);
    _player.Photograph("crush-0-hiding");
    _player.WaitFor(Phase::Anticipation);
    _player.Run(5);
    ASSERT_EQ(_player.CrushPhase(), Phase::Anticipation) << "It must wait for a tap";
    _player.Photograph("crush-1-ready");

    _player.TapAnywhere();
    _player.WaitFor(Phase::Crushing);
    _player.Run(0.8);
    _player.Photograph("crush-2-straining");
    _player.WaitFor(Phase::Crushed);
    _player.Run(0.22);
    _player.Photograph("crush-3-burst");
    _player.WaitFor(Phase::Reveal);

    for (int prize = 0; prize < MarbleShopItem::MultiPurchaseCount; ++prize) {
        _player.Run(0.8);
        ASSERT_EQ(_player.CrushPhase(), Phase::Reveal) << prize;
        // Prizes count from 0 and the first is there without a tap, so the fourth, Prize3, appears
        // after three taps. If one tap skipped a prize, it would show too early.
        EXPECT_EQ(_player.IsShown("Crush/Prize3"), prize >= 3);
        if (prize == 1 || prize == 6) _player.Photograph(fmt::format("crush-4-prize{}", prize));

        // However long it is held, it is one tap.
        _player.Press({320, 600});
        _player.Run(0.5);
        _player.Release();
    }
    _player.Run(3);
    EXPECT_EQ(_player.Gems(), 5'000 - 300);

    _player.Ask(_player.Find("MarbleShop/Special/CrushStock"));
    _player.Photograph("confirm-stock");
    _player.Confirm();
    EXPECT_EQ(_player.WatchCrush(), 3);
    EXPECT_FALSE(_player.IsShown("MarbleShop/Special/CrushStock"));

    _player.Run(2);
    const Node& friendMarble = _player.ScrollTo("MarbleShop/Friend/Single");
    _player.Photograph("marble-shop-end");
    _player.Ask(friendMarble);
    _player.Confirm();
    EXPECT_EQ(_player.WatchCrush(), 1);
    EXPECT_EQ(_player.Holdings().Balance(CurrencyType::FriendPoint), 600 - 50);

    _player.ExpectSameHoldingsAfterRestart();
}

TEST(Shopping, TheCountersShowWhatACrushPaysAfterItsScreenGaveUp) {
    Shopper player;
    player.BecomeRich();
    player.Go("LowerBar/MarbleTab");

    player.Services().IsOffline = true;
    player.Ask(player.ScrollTo("MarbleShop/Friend/Multi"));
    player.Confirm();
    ASSERT_TRUE(player.RunUntil([&] { return player.IsShown("Memo"); }, 60));
    player.Run(2);
    // Counted while the game is still offline, so that what the crush pays after the connection
    // returns shows up as a gain.
    const int coins = player.Coins();

    player.Services().IsOffline = false;
    player.Finish(player.GetGame().Save());
    // If no coins came in, the counter would be right just by standing still, and the next check
    // would prove nothing.
    ASSERT_GT(player.Coins(), coins);
    EXPECT_EQ(player.TextOf("UpperBar/Coins/Amount"), std::to_string(player.Coins()));
}

TEST(Shopping, ACrushThatFailsLeavesItsScreenAndLosesNothing) {
    Shopper player;
    const Inventory before = player.Holdings();
    player.Go("LowerBar/MarbleTab");

    player.Services().IsOffline = true;
    player.Ask(player.Find("MarbleShop/Special/Single"));
    player.Tap("PurchaseConfirmation/Confirm");
    ASSERT_TRUE(player.RunUntil([&] { return player.IsShown("Memo"); }, 60));
    player.Run(1);
    player.Photograph("crush-failed");
    EXPECT_FALSE(player.IsShown("Crush/Stage"));
    EXPECT_TRUE(player.IsShown("MarbleShop/Special"));

    // What was paid for arrives with the next crush, which starts afresh.
    player.Services().IsOffline = false;
    player.Ask(player.Find("MarbleShop/Special/Single"));
    player.Confirm();
    EXPECT_EQ(player.WatchCrush(), 1);
    // Both crushes are paid for at 30 gems each: the failed one is neither refunded nor charged
    // again.
    EXPECT_EQ(player.Gems(), before.Balance(CurrencyType::Gem) - 2 * 30);
    player.ExpectSameHoldingsAfterRestart();
}

TEST_P(ShoppingOnEveryScreen, TheTrophyRoadPaysEachReachedStepOnce) {
    _player.Become([](FlatGetDataResult& data) {
        data.CurrentTrophies = 140;
        data.HighestTrophies = 200;
    });
    const int coins = _player.Coins();
    _player.Go("Home/Trophies");

    _player.Ask(_player.Find("TrophyReward/Step0/Reward"));
    _player.Run(0.3);
    _player.Photograph("trophy-road-claim");
    _player.Run(2);
    _player.Photograph("trophy-road");
    EXPECT_EQ(_player.Coins(), coins + 150);
    EXPECT_TRUE(_player.IsShown("TrophyReward/Step0/State"));
    EXPECT_FALSE(_player.IsShown("TrophyReward/Step2/State"));

    _player.Ask(_player.Find("TrophyReward/Step0/Reward"));
    EXPECT_EQ(_player.TakeToast(), "You have claimed this reward already.");
    _player.Ask(_player.ScrollTo("TrophyReward/Step2/Reward"));
    _player.Ask(_player.ScrollTo("TrophyReward/Step3/Reward"));
    EXPECT_EQ(_player.TakeToast(), "Win more trophies to reach this step.");

    // Claimed steps are kept as ranges with both ends included. Step 1 was passed over, so 0 and 2
    // stay two ranges of one step each. The second try on step 0 and the refused step 3 leave no
    // trace.
    EXPECT_EQ(_player.Holdings().UnlockedTrophyElements, (std::vector<IndexRange>{{0, 0}, {2, 2}}));
    _player.ExpectSameHoldingsAfterRestart();
}

TEST_P(ShoppingOnEveryScreen, ThePassOpensThePremiumColumn) {
    _player.Become([](FlatGetDataResult& data) {
        // Coins start at 0, so the 500 at the end are just what the two claimed rewards pay. At 50
        // points a step, 80 points reach step 1 but not step 2, so the test meets both refusals:
        // no pass, and too few points.
        data.Currencies = {0, 500, 0, 0};
        data.PassPoints = 80;
    });
    _player.Go("Home/Pass");
    _player.Ask(_player.Find("VexaPass/Step0/Free"));
    _player.Ask(_player.Find("VexaPass/Step1/Premium"));
    _player.Photograph("pass-road-refusal");
    EXPECT_EQ(_player.TakeToast(), "This reward comes with the Vexa Pass.");
    _player.Photograph("pass-road");
    _player.Ask(_player.ScrollTo("VexaPass/Step2/Free"));
    EXPECT_EQ(_player.TakeToast(), "Earn more pass points to reach this step.");

    _player.Go("VexaPass/Back");
    _player.Go("LowerBar/ShopTab");
    _player.Ask(_player.Offer(Pass));
    _player.Confirm();
    _player.Go("LowerBar/HomeTab");
    _player.Go("Home/Pass");

    EXPECT_FALSE(_player.IsShown("VexaPass/Step1/Premium/State"));
    _player.Ask(_player.ScrollTo("VexaPass/Step1/Premium"));
    EXPECT_EQ(_player.Coins(), 100 + 400);
    _player.ExpectSameHoldingsAfterRestart();
}

TEST(Shopping, RoadsCatchUpWithLaterMatches) {
    Shopper player;
    // Leaves the road again after the check, so that each season comes to it on a new visit in the
    // same running menu. The road must then show the changed profile and not what it drew before.
    const auto visit = [&](const char* button, const std::string& road, const std::function<void()>& check) {
        player.Go(button);
        player.Run(1);
        check();
        player.Go(road + "/Back");
    };

    const struct {
        // At 50 points a pass step, 520 points make ten steps and 20 towards the next, hence step
        // 10 and 20/50. With 90'000 the expected steps are held at 50 and 39, however many more
        // the points would pay for.
        int Trophies, PassPoints, TrophyStep, PassStep;
        const char* Progress;
    } seasons[] = {{0, 0, 0, 0, "0/50"}, {1250, 520, 12, 10, "20/50"}, {90'000, 90'000, 50, 39, "0/50"}};

    for (const auto& season : seasons) {
        player.Data().Profile.CurrentTrophies = player.Data().Profile.HighestTrophies = season.Trophies;
        player.Data().Profile.PassPoints = season.PassPoints;

        visit("Home/Trophies", "TrophyReward", [&] {
            const Node& step = player.Find(fmt::format("TrophyReward/Step{}", season.TrophyStep));
            // y grows upwards and the fill grows down the road, so its lower edge must have come
            // to the step or past it; 1 is slack.
            EXPECT_LE(player.Find("CurrentFill").WorldBounds().Min.y, step.WorldPosition().y + 1);
            EXPECT_FALSE(player.IsShown(step.Name() + "/State"));
        });
        visit("Home/Pass", "VexaPass", [&] {
            EXPECT_EQ(player.TextOf("VexaPass/CurrentExp"), season.Progress);
            EXPECT_TRUE(player.IsShown(fmt::format("VexaPass/Step{}", season.PassStep)));
        });
    }
}

} // namespace

} // namespace vexa
