/*
 * Checks what the play screen shows and starts: the two road buttons, the main button, the
 * matchmaking screen, the notice and the pictures of each screen. Most tests share a fixture that
 * opens the menu, set a value or raise an event, and read the labels, gauges and sounds straight
 * afterwards. The picture test builds its own driver for each screen height instead, so nothing
 * carries over between the two.
 */
#include "client/home-menu/play/PlayMenuDisplay.h"
#include "client/toolkit/buttons/TapGate.h"
#include "tests/client/home-menu/support/MenuDriver.h"

namespace vexa {
namespace {

class PlayScreen : public MenuTest {
protected:
    PlayScreen() { Open(); }

    // Looks for the gauge below the named node and uses it unchecked, so the path must lead to a
    // node that has one.
    float FillOf(std::string_view path) { return Find(path).GetBelow<GaugeRenderer>()->Fill(); }
};

TEST_F(PlayScreen, RoadButtonsShowTheWayToTheNextStep) {
    // A gauge shows progress within the current step and is empty again when a step is reached.
    // For the pass 120 is two steps of 50 and 20 more, hence "20/50" and 0.4, while 250 and 300
    // leave nothing over. The trophy figures fit steps of 100: 120 fills 0.2 and 250 fills 0.5.
    const struct {
        int amount;
        float trophyFill, passFill;
        const char* passText;
    } cases[] = {{250, 0.5f, 0, "0/50"}, {300, 0, 0, "0/50"}, {120, 0.2f, 0.4f, "20/50"}};

    for (const auto& c : cases) {
        Context().Screens.Play->Trophies().SetAmount(c.amount);
        Context().Screens.Play->Pass().SetAmount(c.amount);
        EXPECT_EQ(TextOf("Home/Trophies/Amount"), std::to_string(c.amount));
        EXPECT_NEAR(FillOf("Home/Trophies"), c.trophyFill, 0.002f) << c.amount;
        EXPECT_NEAR(FillOf("Home/Pass"), c.passFill, 0.002f) << c.amount;
        EXPECT_EQ(TextOf("Home/Pass/Amount"), c.passText);
    }

    // In C++ the remainder of a negative number is negative, so an amount below zero needs its own
    // floor to give an empty gauge.
    Context().Screens.Play->Trophies().SetAmount(-30);
    EXPECT_NEAR(FillOf("Home/Trophies"), 0, 0.002f);
}

TEST_F(PlayScreen, TheMainButtonFollowsTheTutorial) {
    EXPECT_EQ(TextOf("Home/Play/Level"), "");

    Kit.TutorialStateManager.SetTutorialState(TutorialState::PartTwo);
    Menu().StartFromPlayScreen(false);
    EXPECT_EQ(TextOf("Home/Play/Level"), "Part 2/3");
    EXPECT_FALSE(Find("Home/Play/Caption").Get<Label>()->IsEnabled());
}

TEST_F(PlayScreen, ADoubleTapAsksForOneMatch) {
    int requests = 0;
    const Subscription coordinator = Menu().MultiPlayerGameTriggered.Subscribe([&] {
        ++requests;
        // Answers the request by starting the slide to matchmaking, so the second tap falls on a
        // menu that is already leaving.
        Menu().CanvasTransitionProxy(BotCanvas::Matchmaking, false);
    });

    Tap("Home/Play");
    Tap("Home/Play");
    EXPECT_EQ(requests, 1);
}

TEST_F(PlayScreen, MatchmakingTellsEachStepAndHumsOnlyWhileItSearches) {
    using enum MatchmakingStep;
    Menu().StartFromMatchmakingScreen();

    // The order matters, as each step starts from the state the last one left. A repeated search
    // keeps humming, a found match silences it and a new search starts it again. A failure stops
    // the hum but leaves the search text standing.
    const struct {
        MatchmakingStep step;
        const char* text;
        bool hums;
    } steps[] = {
        {CreatingTicket, "Creating Ticket...", false},       {SearchingForMatch, "Searching For Match...", true},
        {SearchingForMatch, "Searching For Match...", true}, {ServerIsDeploying, "Found Match!", false},
        {SearchingForMatch, "Searching For Match...", true}, {MatchFindFailed, "Searching For Match...", false},
    };
    for (const auto& [step, text, hums] : steps) {
        Data().Matchmaker.MatchmakingStateUpdated.Raise({step});
        EXPECT_EQ(TextOf("Matchmaking/Status"), text);
        EXPECT_EQ(IsPlaying(ClipType::MatchPending), hums) << text;
    }
    EXPECT_TRUE(IsPlaying(ClipType::Error));
}

TEST_F(PlayScreen, TheNoticeScrollsWithinItsLimitsUntilItIsDismissed) {
    Menu().StartFromPlayScreen(true);
    const Node& letter = Find("InConstruction/Letter");

    // Both drags cover 900 units, more than the letter can travel, so it stops at its limits of
    // 600 and -20.
    Drag({320, 100}, {320, 1000});
    EXPECT_EQ(letter.Position().y, 600);
    Drag({320, 1000}, {320, 100});
    EXPECT_EQ(letter.Position().y, -20);

    // The notice takes no tap while it opens, nor until the fingers have rested since.
    Run(TapGate::ShutTime);
    Visit("InConstruction/Ok");
    // With the notice gone the same kind of drag must no longer reach the letter.
    Drag({320, 500}, {320, 800});
    EXPECT_FALSE(IsShown("InConstruction/Ok"));
    EXPECT_EQ(letter.Position().y, -20);
}

TEST(PlayScreenPictures, FitEveryScreenShape) {
    for (const int height : {MenuDriver::Height16To9, MenuDriver::Height20To9}) {
        MenuDriver game(height);
        const auto save = [&](const char* name) { game.SavePicture(fmt::format("menu-{}-{}", name, height)); };
        game.Open();
        game.Run(0.5);
        save("play");

        game.Visit("Home/More");
        // The whole list has to lie clear of the play button, or a tap could hit both.
        EXPECT_GT(game.Find("AddOns/Options").WorldBounds().Min.y, game.Find("Home/Play").WorldBounds().Max.y);
        save("add-ons");

        game.Visit("QuestsButton");
        save("quests");
        game.Visit("Quests/Back");
        EXPECT_EQ(game.Find("AddOns/Options").Scale().x, 0) << "The list closes when its screen is left";

        game.Visit("ClubTab");
        save("club");
        game.Menu().StartFromPlayScreen(true);
        game.Run(0.5);
        save("notice");
        game.Menu().StartFromMatchmakingScreen();
        game.Data().Matchmaker.MatchmakingStateUpdated.Raise({MatchmakingStep::SearchingForMatch});
        save("matchmaking");
    }
}

} // namespace
} // namespace vexa
