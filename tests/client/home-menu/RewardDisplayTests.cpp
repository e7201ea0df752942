/*
 * Follows rewards from the inventory to the counters, cards and pop-ups that show them. A reward
 * is booked first and animated afterwards, and the counters are read at set moments to see them
 * wait, move and end on the true balance. The tests also overlap animations on purpose, with
 * spending, late answers and several gifts at once, because a counter must end right whichever
 * comes first.
 */
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "tests/client/home-menu/support/MenuDriver.h"

namespace vexa {
namespace {

using enum CurrencyType;

/// The player starts with 500 coins, 1000 gems, 150 trophies and 149 pass points.
class RewardDisplay : public MenuTest {
protected:
    RewardDisplay() { Open(); }

    RewardDisplayManager& Rewards() { return *Context().Screens.Rewards; }
    size_t EmitterCount() { return Find("Rewards/Flights").Children().size(); }

    // The inventory has to hold the content before the animation starts, since the counter ends on
    // the balance and not on the sum of what flew in.
    void Give(const Content& content) {
        Data().Inventory.ProcessContent(content);
        Rewards().GiftReceivedAnimation(content);
    }

    // Gives trophies, pass progress and coins in one line. The 149 pass points at the start read
    // as "49/50", being two full steps of 50 and 49 more.
    std::string Counters() {
        return TextOf("Trophies/Amount") + " " + TextOf("Home/Pass/Amount") + " " + TextOf("UpperBar/Coins");
    }

    void ComeBackFromMatch(int trophies, int passPoints, int coins) {
        Menu().TurnOff();
        Data().Rewards.SetAndApplyStatDeltas(trophies, passPoints, coins);
        Menu().StartFromPlayScreen(false);
    }
};

TEST(RewardStreams, GrowWithTheAmountUpToALimit) {
    // These coin amounts take a hundredth of a second each up to the limit of 1.5, which the
    // largest int must reach without overflowing.
    const std::pair<int, float> coins[] = {{24, 0.24f}, {25, 0.25f}, {100'000, 1.5f}, {INT32_MAX, 1.5f}};
    for (const auto [amount, seconds] : coins) {
        EXPECT_FLOAT_EQ(RewardDisplayManager::GrantedCurrencyAmountToEmissionDuration(amount), seconds) << amount;
    }

    // Points take 0.02 seconds each up to 50, then grow far more slowly: 525 is 475 further on and
    // adds just a quarter of a second.
    const std::pair<int, float> points[] = {{49, 0.98f}, {50, 1}, {525, 1.25f}, {5000, 1.5f}};
    for (const auto [amount, seconds] : points) {
        EXPECT_FLOAT_EQ(RewardDisplayManager::GrantedEntityPointAmountToEmissionDuration(amount), seconds) << amount;
    }
}

TEST_F(RewardDisplay, AWinFliesToItsCountersOnce) {
    ComeBackFromMatch(30, 10, 20);
    Run(0.55);
    // The pass already shows its new state, 159 points being three steps and 9, while trophies and
    // coins still wait for their particles.
    EXPECT_EQ(Counters(), "150 9/50 500");
    SavePicture("rewards-match");
    Run(1);
    EXPECT_EQ(Counters(), "180 9/50 520");

    // Coming back a second time must not play or add the same deltas again.
    Menu().StartFromPlayScreen(false);
    EXPECT_EQ(Counters(), "180 9/50 520");
}

TEST_F(RewardDisplay, ALossCountsDownWithoutParticles) {
    ComeBackFromMatch(-20, 0, -15);
    EXPECT_EQ(Counters(), "150 49/50 500");
    Run(0.3);
    EXPECT_EQ(Counters(), "130 49/50 485");
    EXPECT_EQ(EmitterCount(), 0);
}

TEST_F(RewardDisplay, ACounterEndsOnTheBalanceThoughCoinsAreSpentWhileOthersFly) {
    Give(Content::Currency(Coin, 100));
    Data().Inventory.SubtractCurrency({Coin, 250});
    Rewards().ReduceCurrencyAfterEntityUpgrade(250);
    Run(2);
    // 500 and 100 less 250, although the count down began while the 100 were still in flight.
    EXPECT_EQ(TextOf("UpperBar/Coins"), "350");

    Give(Content::Currency(Gem, 5));
    Give(Content::Currency(FriendPoint, 5));
    Run(2);
    EXPECT_EQ(TextOf("UpperBar/Gems"), "1005");
    // Three gifts have been shown by now and a single emitter remains, so emitters do not pile up
    // with each gift.
    EXPECT_EQ(EmitterCount(), 1);
}

/// The backend answers a crush after its screen gave up, while a counter is busy with something else.
TEST_F(RewardDisplay, ACrushThatComesLateIsCountedWhateverTheCountersAreDoing) {
    const Content late[] = {Content::Currency(Coin, 80), Content::Currency(Gem, 7)};
    const std::pair<std::string, std::function<void()>> busy[] = {
        {"a count down",
         [this] {
             Data().Inventory.SubtractCurrency({Coin, 200});
             Rewards().ReduceCurrencyAfterEntityUpgrade(200);
         }},
        {"a flight of gems", [this] { Give(Content::Currency(Gem, 5)); }},
    };
    for (const auto& [name, makeBusy] : busy) {
        makeBusy();
        // Short enough that the count down or the flight is still under way when the late crush
        // arrives.
        Run(0.1);
        Data().Actions.LateCrushOpened.Raise(late);
        Run(3);
        // Compared with the live balance, as the second case goes on from what the first one left.
        const auto& held = Data().Inventory;
        EXPECT_EQ(TextOf("UpperBar/Coins"), std::to_string(held.Balance(Coin))) << name;
        EXPECT_EQ(TextOf("UpperBar/Gems"), std::to_string(held.Balance(Gem))) << name;
    }
}

TEST_F(RewardDisplay, ACounterDropsInWhileTheBarIsAway) {
    Visit("Home/Trophies");
    const auto isOnScreen = [this] {
        // Tests the position of the counter alone, not its whole bounds.
        return Rect{{}, GetEngine().ScreenSize()}.Contains(Find("UpperBar/Gems").WorldPosition());
    };
    EXPECT_FALSE(isOnScreen());

    Give(Content::Currency(Gem, 40));
    Run(0.8);
    EXPECT_TRUE(isOnScreen());
    SavePicture("rewards-gems");
    Run(2);
    EXPECT_FALSE(isOnScreen());
}

TEST_F(RewardDisplay, CardsWithPointsTakeThreePlacesInTurnAndAreReused) {
    for (const EIT eit : {EIT::t_Yurra, EIT::t_Ark, EIT::t_Bayu, EIT::s_Beam}) Give(Content::EntityItemPoints(eit, 8));
    Run(0.6);
    SavePicture("rewards-points");

    std::vector<float> places;
    for (const auto& card : Find("Rewards/Cards").Children()) places.push_back(card->WorldPosition().x);
    // The first card takes the middle, the next the right and the third the left. Four gifts give
    // three cards, as the one for Ark is left out.
    EXPECT_THAT(places, testing::ElementsAre(320, 500, 140)) << "Ark is not owned";

    Run(3);
    EXPECT_FALSE(IsShown("RewardCard"));
    Give(Content::EntityItemPoints(EIT::t_Yurra, 1));
    // A later gift takes over one of the hidden cards, so the count stays at three.
    EXPECT_EQ(Find("Rewards/Cards").Children().size(), 3);
}

TEST_F(RewardDisplay, EverythingElsePopsUpForAMoment) {
    const std::pair<Content, std::string> cases[] = {
        {Content::NewEntityItem(EIT::t_Ark), "NewEntity"},
        {Content::Marble(MarbleType::Special, 0, 3), "NewMarble"},
        {Content::Pass(1), "NewPass"},
        {Content::ProfilePicture(ProfilePictureId::Yurra_Default), "NewPicture"},
    };
    for (const auto& [content, popUp] : cases) {
        Give(content);
        Run(1);
        EXPECT_EQ(Find(popUp).Scale().x, 1);
        SavePicture("rewards-" + popUp);
        Run(1);
        // Each pop-up must be gone within two seconds, before the next gift is given.
        EXPECT_FALSE(IsShown(popUp));
    }
}

} // namespace
} // namespace vexa
