/*
 * Drives the home menu's page slider by direct calls, raised touch events and simulated fingers,
 * then checks where it settles. The fixture opens the menu first, so a test begins on Play. Hold
 * leaves the pages under the finger and LetGo decides which page wins, so the two belong together
 * in that order. Transition calls with no Run or Step between them meet the same moment of a
 * slide, and the tests of interrupted moves rely on that.
 */
#include "client/home-menu/navigation/MenuTransitionBackToggler.h"
#include "tests/client/home-menu/support/MenuDriver.h"

namespace vexa {
namespace {

using enum MainCanvas;

class MenuTransitionTest : public MenuTest {
protected:
    MenuTransitionTest() { Open(); }

    CanvasStateBroadcaster& StateOf(CanvasHolder canvas) { return CanvasStateOf(Transition().ContentOf(canvas)); }

    // Runs 0.4 seconds so that the slide is over before the next step. The returned flag is
    // ignored, since a request for the page already shown is refused and the menu then simply
    // stays there.
    void GoTo(MainCanvas page) {
        Transition().CanvasTransition(page);
        Run(0.4);
    }

    void Hold(float offset) {
        Kit.TouchInput.InputDown.Raise(Vec2(0));
        Kit.TouchInput.InputPress.Raise(Vec2(offset, 0), InputDirection::Horizontal);
    }

    void LetGo(float velocity, InputDirection direction = InputDirection::Horizontal) {
        Kit.TouchInput.InputRelease.Raise(Vec2(0), velocity, direction);
    }

    // A right target is not enough: the page must sit at offset zero, the lower bar at height
    // zero, and of the five pages this one alone may be on, so a neighbour left visible by a drag
    // fails here.
    void ExpectAtRestOn(MainCanvas page) {
        EXPECT_EQ(Transition().Target(), CanvasHolder(page));
        EXPECT_FALSE(Transition().IsMoving());
        EXPECT_EQ(StateOf(page).Offset(), Vec2(0));
        EXPECT_EQ(Find("LowerBar/Bar").Position().y, 0);
        for (const MainCanvas other : {Shop, MarbleShop, Play, Team, Club}) {
            EXPECT_EQ(StateOf(other).IsOn(), other == page) << static_cast<int>(other);
        }
    }
};

TEST_F(MenuTransitionTest, AReleaseChangesThePageByItsOffsetAndVelocity) {
    using enum InputDirection;
    // A positive offset pulls in the page on the left, a negative one the page on the right.
    // Without velocity 450 turns the page and 400 does not. A velocity against the offset takes it
    // back (-500 at 50 stays on Play), while a fast one makes up for a short drag (100 at 4000
    // reaches MarbleShop). Shop and Club have no outer neighbour, and a vertical release changes
    // nothing.
    const struct {
        MainCanvas from;
        float offset, velocity;
        InputDirection direction;
        MainCanvas to;
        double seconds;
    } cases[] = {
        {Play, 450, 0, None, MarbleShop, 0.6},          {Play, 400, 0, None, Play, 0.6},
        {Play, -500, 50, Horizontal, Play, 0.6},        {Play, -500, -50, Horizontal, Team, 0.6},
        {Play, -500, 0, Horizontal, Team, 0.6},         {Play, -390, -1000, Horizontal, Team, 0.4},
        {Play, 100, 4000, Horizontal, MarbleShop, 0.3}, {Shop, 300, 2000, Horizontal, Shop, 0.3},
        {Club, -300, -500, Horizontal, Club, 0.6},      {Play, 200, 900, Vertical, Play, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " at " << c.velocity);
        GoTo(c.from);
        Hold(c.offset);
        LetGo(c.velocity, c.direction);

        // Brackets the length of the slide: for 0.6 seconds the pages must still move at 0.56 and
        // rest at 0.64.
        Run(c.seconds - 0.04);
        EXPECT_TRUE(Transition().IsMoving());
        Run(0.08);
        ExpectAtRestOn(c.to);
    }
}

TEST_F(MenuTransitionTest, ADragRevealsOneNeighbourAndMovesTheTabs) {
    Hold(-150);
    EXPECT_FALSE(StateOf(Team).IsOn());

    Kit.TouchInput.InputPress.Raise(Vec2(-395, 0), InputDirection::Horizontal);
    EXPECT_TRUE(StateOf(Team).IsOn());
    EXPECT_EQ(StateOf(Team).CurrentXOffset(), 395);
    EXPECT_FLOAT_EQ(Find("HomeTab").AnchorMin().x, 0.4825f);
    EXPECT_FLOAT_EQ(Find("TeamTab").AnchorMin().x, 0.6925f);
    EXPECT_FLOAT_EQ(Find("TeamTab").Scale().x, 1.075f);

    // The same finger swings to the other side without a new InputDown, so Team has to be switched
    // off as MarbleShop comes on. A neighbour is still off at a distance of 150 and on at 151.
    Kit.TouchInput.InputPress.Raise(Vec2(151, 0), InputDirection::Horizontal);
    EXPECT_FALSE(StateOf(Team).IsOn());
    EXPECT_TRUE(StateOf(MarbleShop).IsOn());
}

TEST_F(MenuTransitionTest, FingersTurnThePagesUnlessAPopUpCoversThem) {
    Drag({560, 600}, {60, 600});
    Run(0.7);
    ExpectAtRestOn(Team);
    EXPECT_EQ(TextOf("LowerBar/Caption"), "TEAM");

    Visit("ClubTab");
    ExpectAtRestOn(Club);
    EXPECT_FALSE(Transition().CanvasTransition(Club));

    Transition().CanvasTransition(PopUpCanvas::InConstruction, true);
    // The mirror image of the first drag, which would lead from Club to Team if the pop-up let it
    // through.
    Drag({60, 600}, {560, 600});
    Run(0.7);
    ExpectAtRestOn(Club);
}

TEST_F(MenuTransitionTest, AMoveDropsWhatOpensButNotWhatCloses) {
    Transition().CanvasTransition(PopUpCanvas::InConstruction, true);
    Transition().CanvasTransition(Club);

    // These four requests arrive while the slide to Club is in flight. Quests and the purchase
    // pop-up are dropped, the load screen opens all the same, and closing InConstruction goes
    // through, as otherwise it would be left covering the page.
    Transition().CanvasTransition(TopCanvas::Quests, Play);
    Transition().CanvasTransition(PopUpCanvas::PurchaseConfirmation, true);
    Transition().CanvasTransition(PopUpCanvas::LoadScreen, true);
    Transition().CanvasTransition(PopUpCanvas::InConstruction, false);
    Run(0.4);

    ExpectAtRestOn(Club);
    EXPECT_FALSE(StateOf(PopUpCanvas::PurchaseConfirmation).IsOn());
    EXPECT_TRUE(StateOf(PopUpCanvas::LoadScreen).IsOn());
    EXPECT_FALSE(StateOf(PopUpCanvas::InConstruction).IsOn());
}

TEST_F(MenuTransitionTest, ATopCanvasCoversThePagesAndLeadsBackToItsOwn) {
    GoTo(Club);
    // The second argument names the page that going back leads to. Until then a request for
    // another page is refused.
    Transition().CanvasTransition(TopCanvas::TrophyReward, Club);
    Run(0.7);
    EXPECT_FALSE(Transition().CanvasTransition(Shop));
    EXPECT_FALSE(StateOf(Club).IsOn());
    EXPECT_LT(Ground.BackHeight(), 0);
    EXPECT_LT(Find("UpperBar/Coins").WorldBounds().Max.y, 0);

    Transition().CanvasTransitionBack();
    Run(0.7);
    ExpectAtRestOn(Club);
    EXPECT_EQ(Ground.BackHeight(), GroundDesignManager::BackBaseHeight);
}

TEST_F(MenuTransitionTest, AnInterruptedMoveLeavesNothingHalfWay) {
    Visit("QuestsButton");
    Tap("Quests/Back");
    Step(3);
    EXPECT_TRUE(Transition().CanvasTransition(Club));
    Run(0.4);
    ExpectAtRestOn(Club);

    // A finger catches the pages in flight, and lands on a button.
    Hold(500);
    LetGo(100);
    Step(3);
    // The touch must come before the request, because a menu in motion drops a request to open
    // Quests.
    Kit.TouchInput.InputDown.Raise(Vec2(0));
    Transition().CanvasTransition(TopCanvas::Quests, Team);
    LetGo(0, InputDirection::None);
    Run(0.4);
    Visit("Quests/Back");
    ExpectAtRestOn(Team);

    // The same, but the button is on the page that is leaving.
    Hold(500);
    LetGo(100);
    Step(3);
    Kit.TouchInput.InputDown.Raise(Vec2(0));
    // Team is passed as the page to return to, but the release was already sliding to Play, and
    // that destination wins.
    Transition().CanvasTransition(TopCanvas::Quests, Team);
    LetGo(0, InputDirection::None);
    Run(0.4);
    Visit("Quests/Back");
    ExpectAtRestOn(Play);
}

TEST_F(MenuTransitionTest, ThePlayScreenComesBackInPlaceFromMatchmaking) {
    int finishedMoves = 0;
    const Subscription counting = Transition().OnFinishedAnimating.Subscribe([&] { ++finishedMoves; });

    Menu().TurnOff();
    Menu().StartFromMatchmakingScreen();
    EXPECT_EQ(StateOf(BotCanvas::Matchmaking).Offset(), Vec2(0));
    EXPECT_EQ(StateOf(Play).Offset().y, GetEngine().ScreenSize().y);
    EXPECT_EQ(finishedMoves, 0);

    // No time runs before the check, so the page has to be put in place at once and not slid in.
    Menu().StartFromPlayScreen(false);
    ExpectAtRestOn(Play);

    // The search fails while its screen is still sliding in.
    Menu().CanvasTransitionProxy(BotCanvas::Matchmaking, false);
    Step(5);
    Menu().StartFromPlayScreen(false);
    Run(0.4);
    ExpectAtRestOn(Play);
    EXPECT_FALSE(StateOf(BotCanvas::Matchmaking).IsOn());
}

TEST_F(MenuTransitionTest, TheFigureIsBackOnThePlayScreenAfterTheStatistics) {
    const Vec2 home = Find("Pedestal").WorldPosition();
    GoTo(Team);
    EXPECT_FALSE(IsShown("Pedestal"));

    Context().Navigation.StatCanvasTransitionTeam(0, Team);
    Run(0.4);
    // Where the statistics make the figure smaller, it stands on a pedestal that shrinks towards its feet.
    EXPECT_LT(glm::distance(Find("Pedestal").WorldPosition(), home), 2);
    Visit("Stats/Back");

    Hold(500);
    // Play lies one page width to the left of Team, so at a drag of 500 its pedestal is at 500
    // minus that width from home.
    EXPECT_EQ(Find("Pedestal").WorldPosition(), home + Vec2(500 - MenuTransition::TotalWidth, 0));
    LetGo(1000);
    Run(0.7);
    EXPECT_EQ(Find("Pedestal").WorldPosition(), home);
}

TEST_F(MenuTransitionTest, AnEarlyRequestToGoBackWaitsForTheSlideAndIsUsedOnce) {
    MenuTransitionBackToggler toggler(Transition(), StateOf(TopCanvas::Quests));
    Tap("QuestsButton");
    // Asked for while Quests is still sliding in, so the toggler has to remember it. The next
    // visit stays on Quests, which shows that the request was used up.
    toggler.ToggleBack();
    Run(0.8);
    ExpectAtRestOn(Play);

    Visit("QuestsButton");
    EXPECT_EQ(Transition().Target(), CanvasHolder(TopCanvas::Quests));
    toggler.ToggleBack();
    Run(0.4);
    ExpectAtRestOn(Play);
}

} // namespace
} // namespace vexa
