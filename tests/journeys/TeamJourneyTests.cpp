/*
 * Plays the team, statistics and skin screens by taps and checks that the profile, the figure on
 * show and the next match agree. TeamPlayer adds shortcuts to GameDriver: Do taps a chain of paths
 * with a pause after each, while Own, FillTeam and SeatOnlyThree change the local data directly to
 * set a scene. Such direct edits pass the screens by, so a test that needs the selected figure to
 * keep up calls FollowTeamEdit afterwards. Seat reads the stored team and Figure what is drawn,
 * which lets a test tell the two apart.
 */
#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuOrchestrator.h"
#include "client/home-menu/displays/FullBodyEntityDisplay.h"
#include "client/home-menu/team/SelectedEntityItemManager.h"
#include "client/match-scene/GameSceneOrchestrator.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "platform/engine/skeleton/SkeletonGraphic.h"
#include "shared/records/UC.h"
#include "simulation/GameSimulation.h"
#include "tests/journeys/support/GameDriver.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum EIT;
using testing::ElementsAre;

/// A player on the team screen.
class TeamPlayer : public GameDriver {
public:
    explicit TeamPlayer(JourneySettings settings = {}) : GameDriver(settings) {}

    /// Taps each in turn, and lets it settle.
    void Do(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            Tap(path);
            Run(0.6);
        }
    }

    void OpenTeam() { Do({"LowerBar/TeamTab"}); }

    void Scroll(float distance) {
        // The finger starts low for a drag upwards and high for one downwards, so that it has room
        // on the screen: a Scroll(690) ends at 890, still inside the shortest screen of 960.
        const Vec2 start(320, distance > 0 ? 200 : 900);
        Press(start);
        MoveTo(start + Vec2(0, distance));
        // The finger rests before it lifts, so that it is let go without speed and the list moves
        // by the drag alone.
        Run(0.3);
        Release();
        Run(0.6);
    }

    /// On this device only.
    EntityItemInstance& Own(EIT eit, uint8_t level = 0, int spare = 0) {
        auto& cards = Data().Inventory.EntityItemInstances;
        // The card is looked up again after this line, because adding one may move the others in
        // memory. For the same reason use the returned reference at once, before another call to
        // Own.
        if (!FindEntityItem(cards, eit)) cards.push_back({eit});
        EntityItemInstance& card = *FindEntityItem(cards, eit);
        card.Level = level;
        // LevelPoints counts from the very first level, so the cost of all levels below is added
        // to the spare points: level 7 with 820 spare stores entry 6 of the table plus 820. Level
        // 0 has no entry before it and must skip the lookup.
        card.LevelPoints = spare + (level == 0 ? 0 : UC::AggregateUpgradePointCost.at(level - 1));
        return card;
    }

    void FillTeam() {
        for (int seat = 0; seat < C::TeamMemberCount; ++seat) {
            Data().Profile.SetTeamMemberOfCurrentTeam(seat,
                                                      Data().Inventory.EntityItemInstances.at(seat).EntityItemType);
        }
    }

    /// Leaves the first team as Yurra, Bayu and the Banana Trooper, with five empty seats.
    void SeatOnlyThree() {
        const Team three = C::DefaultTeam();
        for (int seat = 0; seat < C::TeamMemberCount; ++seat) {
            Data().Profile.SetTeamMemberOfCurrentTeam(seat, three.TeamMembers.at(seat).EntityItemType);
        }
        // The seats were changed behind the menu's back. Without this call the selection could
        // still point at a seat that is now empty.
        Menu().Context().Screens.SelectedEntity->FollowTeamEdit();
    }

    EIT Seat(int seat) { return Data().Profile.CurrentTeam().TeamMembers.at(seat).EntityItemType; }
    EIT Figure() { return Menu().Context().Screens.Figure->EntityType(); }

    static std::string CardOf(EIT eit) { return "Team/Cards/" + EntityDisplayData::GetData(eit).DisplayName; }

    /// As they are read: row by row, from the left.
    std::vector<EIT> InReadingOrder(std::vector<EIT> cards) {
        // y grows upwards, so its negative puts the top row first, and x settles the order within
        // a row. Cards at (-200, 300), (200, 300) and (-200, 100) are read in just that order. The
        // list is a copy, so the caller's stays as it was.
        std::ranges::sort(cards, {}, [this](EIT eit) {
            const Vec2 position = Find(CardOf(eit)).Position();
            return std::pair(-position.y, position.x);
        });
        return cards;
    }

    /// Buys the first skin on offer, and says which it was.
    Content::AsSkin BuyASkin() {
        PlayerInventory& inventory = Data().Inventory;
        const auto& groups = inventory.StandardStore.ShopGroups;
        const auto weekly = std::ranges::find(groups, StandardShopType::WeeklyDeal, &StandardShopGroup::ShopType);
        const ShopItemPointer offer{PurchaseType::Standard, static_cast<int>(weekly - groups.begin()), 0};
        // EXPECT and not ASSERT: gtest's ASSERT returns without a value, which a function that
        // returns a skin cannot do.
        EXPECT_TRUE(inventory.TryPurchaseShopItem(offer).IsSuccess());
        return inventory.GetShopItem(offer)->Content.ReadAsSkin();
    }
};

TEST(TeamJourney, AnEditASkinAndAnUpgradeSurviveARestartAndReachTheNextMatch) {
    TeamPlayer game;
    const auto [dressed, skin] = game.BuyASkin();
    const EIT upgraded = dressed == t_Yurra ? t_Bayu : t_Yurra;

    game.OpenTeam();
    // Clear empties the second team, so the two cards added below take seats 0 and 1 in the order
    // of the loop. The checks on the match rely on those seats.
    game.Do({"Team/Team2", "Team/Clear"});
    for (const EIT eit : {dressed, upgraded}) {
        game.Scroll(200);
        game.Do({game.CardOf(eit), "CardActions/Add"});
    }
    game.Do({game.CardOf(dressed), "CardActions/Info", "Stats/Skins/Open", fmt::format("Skins/Skin{}", skin),
             "Stats/Back"});
    game.Do({game.CardOf(upgraded), "CardActions/Upgrade", "PurchaseConfirmation/Confirm"});

    game.Restart();
    EXPECT_EQ(game.Data().Profile.TeamIndex, 1);
    EXPECT_EQ(game.Data().Inventory.Balance(CurrencyType::Coin), 500 - UC::UpgradeCoinCost[0]);
    EXPECT_EQ(game.Figure(), dressed);

    // The match server takes the team from the backend, not from this device.
    game.Tap("Home/Play");
    ASSERT_TRUE(game.RunUntil([&] { return game.MatchScene().TryGetSimulation() != nullptr; }, 30));
    const ActiveTeam& team = game.MatchScene().TryGetSimulation()->ActiveTeamManager().GetActiveTeam(
        game.MatchScene().GetPlayerSideUnreliable());
    ASSERT_TRUE(team.TryGetEntityRep(0) && team.TryGetEntityRep(1));
    EXPECT_EQ(team.TryGetEntityRep(0)->EntityItemType, dressed);
    EXPECT_EQ(team.TryGetEntityRep(0)->Skin, skin);
    EXPECT_EQ(team.TryGetEntityRep(1)->EntityItemType, upgraded);
    EXPECT_EQ(team.TryGetEntityRep(1)->Level, 1);
    // Only two cards were added after Clear, so the third seat must reach the match empty and not
    // filled from the first team.
    EXPECT_EQ(team.TryGetEntityRep(2), nullptr);
}

TEST(TeamJourney, AFullTeamAsksWhoseSeatACardTakes) {
    TeamPlayer game;
    game.FillTeam();
    game.Own(t_Visa);
    game.Own(t_Ark);
    game.OpenTeam();
    const Team before = game.Data().Profile.CurrentTeam();

    game.Do({game.CardOf(t_Visa), "CardActions/Add"});
    const Vec2 seat = game.Find(game.CardOf(t_Bayu)).WorldPosition();
    game.Scroll(300);
    // While the game asks for a seat, the drag must not move the cards at all, so the position is
    // compared exactly. Ark, which is neither in the team nor the card to be seated, is hidden
    // meanwhile.
    EXPECT_EQ(game.Find(game.CardOf(t_Bayu)).WorldPosition(), seat);
    EXPECT_FALSE(game.IsShown(game.CardOf(t_Ark)));
    game.Do({"Substitution/Cancel"});
    EXPECT_EQ(game.Data().Profile.CurrentTeam(), before);

    // Asked from far down, so that the way back up brings other cards into sight.
    game.Scroll(690);
    game.Do({game.CardOf(t_Visa), "CardActions/Add"});
    EXPECT_FALSE(game.IsShown(game.CardOf(t_Ark)));
    game.Do({game.CardOf(t_Yurra)});
    EXPECT_EQ(game.Seat(0), t_Visa);
    EXPECT_EQ(game.Figure(), t_Visa);
    // Visa now stands in the team, above the rest, and Yurra has gone back among the other cards,
    // where the present order puts it behind Ark.
    EXPECT_THAT(game.InReadingOrder({t_Yurra, t_Ark, t_Visa}), ElementsAre(t_Visa, t_Ark, t_Yurra));
}

TEST(TeamJourney, TheSortButtonGoesThroughEveryOrder) {
    TeamPlayer game;
    game.SeatOnlyThree();
    game.Own(t_Ark, 1);
    game.Own(s_Meteor, 0, 5);
    game.Own(c_Heal, 2);
    game.OpenTeam();

    const std::pair<const char*, std::vector<EIT>> orders[] = {
        {"Level Asc.", {m_PaintSpitter, s_Meteor, t_Ark, c_Heal}},
        {"Elixir Asc.", {m_PaintSpitter, c_Heal, s_Meteor, t_Ark}},
        {"Rarity Asc.", {m_PaintSpitter, s_Meteor, c_Heal, t_Ark}},
        {"Type Asc.", {t_Ark, c_Heal, m_PaintSpitter, s_Meteor}},
    };
    for (const auto& [label, cards] : orders) {
        EXPECT_EQ(game.TextOf("Sort/Caption"), label);
        EXPECT_EQ(game.InReadingOrder(cards), cards) << label;
        game.Do({"Team/Sort"});
        EXPECT_THAT(game.InReadingOrder(cards), testing::ElementsAreArray(cards.rbegin(), cards.rend())) << label;
        game.Do({"Team/Sort"});
    }
    // Each of the four orders took two taps, one to turn it round and one to move on. These eight
    // taps lead to a ninth order, checked here without its caption, and one more tap closes the
    // circle at Level Asc.
    EXPECT_THAT(game.InReadingOrder(orders[0].second), ElementsAre(t_Ark, c_Heal, s_Meteor, m_PaintSpitter));
    game.Do({"Team/Sort"});
    EXPECT_EQ(game.TextOf("Sort/Caption"), "Level Asc.");
}

TEST(TeamJourney, TheSelectionSkipsEmptySeatsAndFollowsEveryEdit) {
    TeamPlayer game;
    game.SeatOnlyThree();
    const auto step = [&](float x) {
        game.Tap(Vec2(x, 600));
        game.Run(0.1);
        return game.Figure();
    };
    // A tap on the left goes to the seat before, one on the right to the seat after. Going back
    // from Yurra in seat 0 passes the five empty seats and wraps round to the Banana Trooper in
    // seat 2; going on wraps back to Yurra.
    EXPECT_EQ(step(200), m_BananaTrooper);
    EXPECT_EQ(step(440), t_Yurra);

    game.OpenTeam();
    game.Do({game.CardOf(t_Yurra), "CardActions/Remove"});
    EXPECT_EQ(game.Figure(), t_Bayu);

    game.Do({"Team/Clear"});
    EXPECT_EQ(game.TextOf("AverageElixir/Cost"), "0");
    game.Do({"LowerBar/HomeTab", "Home/StatsButton"});
    EXPECT_EQ(step(440), Null);
    EXPECT_TRUE(game.IsShown("Home/Play"));
}

/// A tap on the team screen as it slides away under the statistics can empty the seat that they show.
TEST(TeamJourney, StatisticsWhoseCardLeftTheTeamOnlyLeadBack) {
    TeamPlayer game;
    game.Do({"Home/StatsButton"});
    for (int seat = 0; seat < C::TeamMemberCount; ++seat) game.Data().Profile.SetTeamMemberOfCurrentTeam(seat, Null);
    game.Menu().Context().Screens.SelectedEntity->FollowTeamEdit();

    // The seat on show is empty by now, so neither button has a card to work with: no preview may
    // start and no pop-up may open.
    game.Do({"Stats/Watch", "Stats/Upgrade"});
    EXPECT_FALSE(game.GetCoordinator().IsGameplayPreviewPlaying());
    EXPECT_FALSE(game.IsShown("PurchaseConfirmation/Confirm"));
    game.Do({"Stats/Back"});
    EXPECT_TRUE(game.IsShown("Home/Play"));
}

TEST(TeamJourney, ACardOutsideTheTeamOnlyTriesItsSkinsOn) {
    TeamPlayer game;
    game.SeatOnlyThree();
    game.Own(t_Yurra).Skins.push_back(1);
    game.Own(t_Jade).Skins.push_back(1);
    game.OpenTeam();

    // Jade owns skin 1 but not skin 2, so the second tap must leave the tick where it is. The
    // figure changes to Jade while the team's seats stay untouched.
    game.Do({game.CardOf(t_Jade), "CardActions/Info", "Skins/Open", "Skins/Skin1", "Skins/Skin2"});
    EXPECT_EQ(game.Figure(), t_Jade);
    EXPECT_TRUE(game.IsShown("Skin1/Tick"));
    EXPECT_EQ(game.Data().Profile.CurrentTeam(), C::DefaultTeam());

    game.Do({"Stats/Back", "LowerBar/HomeTab", "Home/StatsButton", "Skins/Open", "Skins/Skin1"});
    EXPECT_EQ(game.TextOf("Stats/Title/Name"), "Yurra");
    // Yurra sits in the team, so here the same choice of a skin is written into the seat, and the
    // figure must still wear it after the way back.
    EXPECT_EQ(game.Data().Profile.CurrentTeam().TeamMembers[0].Skin, 1);

    game.Do({"Stats/Back"});
    EXPECT_EQ(game.Menu().Context().Screens.Figure->SkinId(), 1);
}

TEST(TeamJourney, TheButtonsOfALowCardComeOutFromUnderTheLowerBar) {
    TeamPlayer game({.ScreenHeight = 960});
    game.OpenTeam();
    game.Do({game.CardOf(b_TwinCannon)});
    game.Run(0.5);
    // y grows upwards: the lowest edge of the buttons must lie above the top of the bar.
    EXPECT_GT(game.Find("CardActions/Panel").WorldBounds().Min.y, game.Find("LowerBar/Bar").WorldBounds().Max.y);
}

TEST(TeamJourney, AnUpgradeIsCelebratedAndThenShownUpToTheTopLevel) {
    TeamPlayer game;
    // Pays for exactly two upgrades. The stored level 7 is shown as 8; the first upgrade takes 320
    // of the 820 spare points and leaves 500/500, and the second takes those 500 and reaches the
    // top, shown as 10 and MAX.
    game.Own(t_Yurra, 7, 320 + 500);
    game.Data().Inventory.ProcessCoinDelta(20'000);
    game.Do({"Home/StatsButton"});

    for (const auto& [level, points] : {std::pair(9, "500/500"), std::pair(10, "MAX")}) {
        const std::string health = game.TextOf("Stats/Stat/Value");
        // Back is tapped while the celebration still runs and must not leave the screen: the
        // number read next is still there and still the old one. The new level appears only after
        // the wait.
        game.Do({"Stats/Upgrade", "PurchaseConfirmation/Confirm", "Stats/Back"});
        EXPECT_EQ(game.TextOf("Stats/Level/Number"), std::to_string(level - 1));

        game.Run(1.5);
        EXPECT_EQ(game.TextOf("Stats/Level/Number"), std::to_string(level));
        EXPECT_EQ(game.TextOf("Stats/Gauge/Points"), points);
        EXPECT_NE(game.TextOf("Stats/Stat/Value"), health);
    }
    game.Do({"Stats/Upgrade"});
    EXPECT_FALSE(game.IsShown("PurchaseConfirmation/Confirm"));
}

TEST(TeamJourney, AWideFigureStaysClearOfTheSeatArrowsAndOnTheScreenWhileItSwellsPastThem) {
    for (const int height : {960, 1200}) {
        for (const EIT eit : {t_Ivan, t_Yurra, t_Bayu}) {
            SCOPED_TRACE(fmt::format("{} at {}", ToString(eit), height));
            TeamPlayer game({.ScreenHeight = height});
            game.Own(eit, 0, 40);
            game.Data().Inventory.ProcessCoinDelta(1000);
            game.Data().Profile.SetTeamMemberOfCurrentTeam(0, eit);
            game.Menu().Context().Screens.SelectedEntity->FollowTeamEdit();
            game.Do({"Home/StatsButton"});

            const auto reach = [&] {
                Node& figure = game.Find("Hero/Stage/Fit/Body/Entity/Figure");
                // Starts as a single point at the figure's own position and grows over each vertex
                // of the mesh as it is posed now, so it measures what is drawn at this moment.
                Rect bounds{figure.WorldPosition(), figure.WorldPosition()};
                for (const Vertex& vertex : figure.Get<SkeletonGraphic>()->GetMesh().Vertices) {
                    const Vec2 point = figure.ToWorld().Apply(vertex.Position);
                    bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
                }
                return bounds;
            };
            const Rect atRest = reach();
            EXPECT_LT(game.Find("FigureButton/Previous").WorldBounds().Max.x, atRest.Min.x);
            EXPECT_GT(game.Find("FigureButton/Next").WorldBounds().Min.x, atRest.Max.x);

            // Later in its idle a flourish may pass over an arrow, but never off the screen.
            Rect wholeIdle = atRest;
            for (int step = 0; step < 70; ++step) {
                game.Run(0.1);
                const Rect now = reach();
                wholeIdle = {glm::min(wholeIdle.Min, now.Min), glm::max(wholeIdle.Max, now.Max)};
            }
            EXPECT_GT(wholeIdle.Min.x, 0);
            EXPECT_LT(wholeIdle.Max.x, game.GetEngine().ScreenSize().x);

            game.Do({"Stats/Upgrade"});
            // Tap and not Do, which would let another 0.6 seconds pass: the figure is measured
            // 2.05 seconds after this tap, while it is swollen and the arrows are hidden.
            game.Tap("PurchaseConfirmation/Confirm");
            game.Run(2.05);
            const Rect swollen = reach();
            EXPECT_GT(swollen.Size().x, atRest.Size().x * 1.4f);
            EXPECT_GT(swollen.Min.x, 0);
            EXPECT_LT(swollen.Max.x, game.GetEngine().ScreenSize().x);
            EXPECT_FALSE(game.IsShown("FigureButton/Previous"));

            game.Run(1);
            EXPECT_TRUE(game.IsShown("FigureButton/Next"));
        }
    }
}

TEST(TeamJourney, APreviewEndsWithItsScreen) {
    TeamPlayer game;
    game.Do({"Home/StatsButton", "Stats/Watch"});
    EXPECT_TRUE(game.GetCoordinator().IsGameplayPreviewPlaying());
    game.Do({"Preview/Close"});
    EXPECT_FALSE(game.GetCoordinator().IsGameplayPreviewPlaying());

    game.Do({"Stats/Watch"});
    // Goes back without the preview's own Close button, so leaving the screen has to end the
    // preview by itself. Training must still get its match afterwards.
    game.Menu().Context().Navigation.BackTransitionProxy();
    game.Run(0.6);
    EXPECT_FALSE(game.GetCoordinator().IsGameplayPreviewPlaying());
    game.Do({"Home/Train"});
    EXPECT_TRUE(game.RunUntil([&] { return game.MatchScene().GameManager() != nullptr; }));
}

TEST(TeamJourney, Pictures) {
    for (const auto& [height, shape] : {std::pair(960, "16x9"), std::pair(1170, "19.5x9"), std::pair(1200, "20x9")}) {
        TeamPlayer game({.ScreenHeight = height});
        const auto save = [&](std::string_view name) { game.SavePicture(fmt::format("{}-{}", name, shape)); };
        game.OpenTeam();
        save("team-new");
        game.Do({game.CardOf(t_Yurra)});
        save("team-selected");

        game.Do({"CardActions/Info"});
        save("stats");
        game.Do({"Stats/Upgrade"});
        save("confirm-upgrade");
        game.Do({"PurchaseConfirmation/Confirm"});
        game.Run(1);
        save("stats-upgrading");
        game.Run(2);
        game.Do({"Stats/Watch"});
        game.Run(2);
        save("stats-preview");

        game.FillTeam();
        game.Own(t_Flikk, 9).Skins.push_back(2);
        game.Own(c_Power, 3, 22);
        game.Own(t_Ivan, 5, 170);
        game.Do({"Preview/Close", "Stats/Back", game.CardOf(t_Flikk), "CardActions/Info", "Skins/Open"});
        save("stats-skins");
        game.Do({"Stats/Back", game.CardOf(c_Power), "CardActions/Info"});
        save("stats-crystal");
        // FillTeam has taken every seat, so Add cannot simply seat Ivan and asks whose place he
        // takes, which is the picture wanted. Cancel then frees the list for scrolling.
        game.Do({"Stats/Back", game.CardOf(t_Ivan), "CardActions/Add"});
        save("team-substitution");
        game.Do({"Substitution/Cancel"});
        game.Scroll(420);
        game.Do({game.CardOf(c_Power)});
        save("team-collection");
    }
}

} // namespace
} // namespace vexa
