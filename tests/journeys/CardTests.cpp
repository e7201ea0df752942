/*
 * Starts a game for each listed journey, puts that journey's cards on the current team, opens the
 * training match and plays the hand through slot by slot. While a card is aimed a patterned line
 * must be on the screen; once it is let go, the line must be gone and the slot's representation
 * must have raised its activation. The journeys differ in screen height, drag type and cards, and
 * none may log an error.
 */
#include "client/data/DataContext.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/client/match-scene/support/LiveEffects.h"
#include "tests/core/CapturedLog.h"
#include "tests/journeys/support/GameDriver.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum EIT;

void Train(GameDriver& game, const std::vector<EIT>& cards) {
    std::vector<TeamMember> members;
    for (const EIT card : cards) {
        members.push_back({card, 0});
        // A card that the inventory already holds gets no second instance.
        if (!game.Data().Inventory.GetEntityItemInstance(card))
            game.Data().Inventory.EntityItemInstances.push_back({card});
    }
    game.Data().Profile.CurrentTeam() = Team(members);

    game.Tap("Home/Train");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Hand/Panel"); }, 20));
}

struct CardJourney {
    const char* Name;
    int ScreenHeight;
    DragType Drag;
    std::vector<EIT> Cards;

    friend void PrintTo(const CardJourney& journey, std::ostream* out) { *out << journey.Name; }
};

using EveryCard = testing::TestWithParam<CardJourney>;

TEST_P(EveryCard, IsAimedAndPlayedByTouch) {
    const auto& [name, screenHeight, drag, cards] = GetParam();
    const CapturedLog log;
    GameDriver game({.ScreenHeight = screenHeight});
    HandDriver hand(game, game.MatchScene());
    if (drag == DragType::Pull) game.Kit().DragPreferenceManager.IncrementDragTypePreference();
    Train(game, cards);

    constexpr Vec2 Launches[] = {{3, 4}, {-0.8f, 4}, {-3, 3.5f}};
    // The slot advances with the card, so the first card of a journey is expected in slot 0 and
    // the eighth of "Mixed" in slot 7.
    for (int slot = 0; const EIT card : cards) {
        SCOPED_TRACE(ToString(card));
        ASSERT_TRUE(game.RunUntil([&] { return hand.IsReady(slot); }, 30));
        bool hasAppeared = false;
        // Subscribed before the aim, so that an activation at any point of the gesture is caught.
        const Subscription watch = hand.Team().TryGetEntityRep(slot)->Activated.Subscribe([&] { hasAppeared = true; });

        // The three launches take turns: slots 0, 3 and 6 use {3, 4}, slots 1, 4 and 7 use {-0.8,
        // 4}, and slots 2 and 5 use {-3, 3.5}.
        hand.Aim(slot, Launches[slot % 3]);
        game.Run(0.3);
        EXPECT_FALSE(LiveEffects<PatternedLineEffect>(game.Root()).empty());
        game.SavePicture("aim-" + ToString(card));

        game.Release();
        game.Run(0.5);
        EXPECT_TRUE(hasAppeared);
        EXPECT_TRUE(LiveEffects<PatternedLineEffect>(game.Root()).empty());
        ++slot;
    }
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

const CardJourney Journeys[] = {
    {"Mixed",
     1170,
     DragType::Push,
     {t_Yurra, t_Bayu, m_BananaTrooper, c_Heal, s_Beam, b_TwinCannon, s_Dissonance, s_Meteor}},
    {"PulledOnAWideScreen", 960, DragType::Pull, {t_Visa, t_Ospo, m_RipeBanana, c_Explosion, b_BigMage, t_Ark}},
    {"OnANarrowScreen", 1200, DragType::Push, {t_Aros, t_Flikk, m_PaintSpitter, b_BananaFarm, t_Jade, c_Power}},
    {"PulledOnANarrowScreen", 1200, DragType::Pull, {t_Mars, t_Fiona, c_Speed, t_Duke, t_Ivan, c_Shield}},
};

INSTANTIATE_TEST_SUITE_P(Cards, EveryCard, testing::ValuesIn(Journeys), testing::PrintToStringParamName());

} // namespace
} // namespace vexa
