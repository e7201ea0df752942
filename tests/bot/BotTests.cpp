/*
 * Plays whole matches with the bot on the top side and checks the recorded inputs, then checks the
 * teams that TeamCreator draws up. Play is the shared driver of the bot tests: it steps the match,
 * lets the bot react and returns what was launched. Since choices depend on a seed, several tests
 * run over many seeds.
 */
#include "bot/Bot.h"
#include "bot/TeamCreator.h"
#include "simulation/sources/InputReaderGameSimulation.h"

#include <gmock/gmock.h>

#include <set>

namespace vexa {
namespace {

using testing::ElementsAre;

/// What the bot plays with these cards against an idle player.
std::vector<GameTick> Play(std::initializer_list<EIT> cards, int ticks, std::vector<uint32_t> seed = {1}) {
    GameSimulationInitializationArgs args{.Seconds = 240};
    for (size_t slot = 0; const EIT card : cards) args.TopTeam.Members[slot++].EntityItemType = card;

    ManualClock clock;
    InputReaderGameSimulation match(args, clock);
    Bot bot(match, GameSide::TOP, seed);
    match.StartSimulation();
    for (int tick = 0; tick < ticks && !match.IsCompleted(); ++tick) {
        // The match moves first, so the bot decides on the state after the tick.
        match.IncrementSimulation();
        bot.Update();
    }
    const auto played = match.GetAllSimulatedGameTicks();
    // Copied out, because the match ends with this function.
    return {played.begin(), played.end()};
}

TEST(Bot, WaitsASecondAndPlaysOnlyTravelersInSlotOrderAtFullPower) {
    const auto played = Play({EIT::c_Heal, EIT::t_Ivan, EIT::m_BananaTrooper, EIT::t_Bayu}, 600);

    ASSERT_GE(played.size(), 2u);
    EXPECT_GE(played[0].GameTickIndex, 26);
    // Slot 1 costs 7 and slot 3 only 4, against 6 elixir at the start. Launching slot 1 first
    // shows that the bot saves up rather than taking the cheaper card.
    EXPECT_EQ(played[0].Inputs[0].MemberIndex(), 1);
    EXPECT_EQ(played[1].Inputs[0].MemberIndex(), 3);
    for (const GameTick& tick : played) {
        EXPECT_EQ(tick.Inputs[0].Side(), GameSide::TOP);
        EXPECT_EQ(tick.Inputs[0].Amplitude(), F64::One);
    }
    // None of these is a traveler, so the bot must stay idle.
    EXPECT_TRUE(Play({EIT::c_Heal, EIT::s_Meteor, EIT::b_BigMage, EIT::m_RipeBanana}, 600).empty());
}

TEST(Bot, AimsFlatToEitherSideAndSteeplyOnceTwoTravelersHoldTheField) {
    std::set<int> sides;
    int steepLaunches = 0;
    for (uint32_t seed = 0; seed < 10; ++seed) {
        const auto played = Play({EIT::t_Ivan, EIT::t_Mars, EIT::t_Aros}, 1500, {seed});
        ASSERT_GE(played.size(), 3u);
        for (size_t launch = 0; launch < 3; ++launch) {
            const F64Vec2 direction = played[launch].Inputs[0].Direction();
            // Height per 100 of sideways travel, whichever the side: a direction of (0.5, 0.1)
            // gives 20, which is flat, while 240 is about 67 degrees.
            const int slope = F64::RoundToInt(direction.Y / F64::Abs(direction.X) * 100);
            const bool isSteep = slope > 220 && slope < 260;
            // Only the third launch may be steep, as two travelers can be on the field by then. It
            // need not be, which is why steep launches are counted over all seeds.
            EXPECT_TRUE((slope > 8 && slope < 40) || (isSteep && launch == 2)) << slope << " at launch " << launch;
            steepLaunches += isSteep;
            sides.insert(F64::Sign(direction.X));
        }
    }
    EXPECT_GT(steepLaunches, 0);
    // The set is sorted, so this demands both sides and also rules out 0, a launch straight up.
    EXPECT_THAT(sides, ElementsAre(-1, 1));
}

TEST(Bot, EveryWordOfALongSeedMovesItsAim) {
    const auto aims = [](std::vector<uint32_t> seed) {
        std::vector<F64Vec2> directions;
        for (const GameTick& tick : Play({EIT::t_Ivan, EIT::t_Mars, EIT::t_Aros}, 1500, std::move(seed)))
            directions.push_back(tick.Inputs[0].Direction());
        return directions;
    };
    const std::vector<uint32_t> seed{1, 2, 3, 4, 5, 6, 7, 8};
    const auto first = aims(seed);
    ASSERT_GE(first.size(), 3u);
    for (size_t word = 0; word < seed.size(); ++word) {
        std::vector<uint32_t> other = seed;
        // Changes one word at a time, so a seed word that the bot ignored would leave the aims
        // equal and fail here.
        ++other[word];
        EXPECT_NE(aims(other), first) << "word " << word;
    }
}

TEST(TeamCreator, MatchesThePlayersLevels) {
    const Team team{{EIT::t_Yurra, 0}, {EIT::t_Ark, 0}, {EIT::c_Heal, 0}, {}, {}, {EIT::s_Beam, 0}};
    const struct {
        std::vector<EntityItemInstance> owned;
        std::vector<int> levels;
    } cases[] = {
        {{}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {{{EIT::s_Beam, 4}, {EIT::t_Yurra, 3}, {EIT::c_Heal, 4}, {EIT::t_Ivan, 8}}, {3, 4, 4, 3, 3, 3, 3, 3}},
        {{{EIT::t_Yurra, 9}}, {9, 9, 9, 9, 9, 9, 9, 9}},
    };
    for (const auto& [owned, expected] : cases) {
        std::vector<int> levels;
        for (const auto& card : TeamCreator::CreateOpposingTeam(team, owned, 1).EntityItemInstances)
            levels.push_back(card.Level);
        EXPECT_EQ(levels, expected);
    }
}

TEST(TeamCreator, DrawsEveryCardInTimeAndNoneTwiceInATeam) {
    std::set<EIT> everDrawn;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        std::set<EIT> drawn;
        std::string kinds;
        for (const TeamMember& member : TeamCreator::CreateOpposingTeam({}, {}, seed).Team.TeamMembers) {
            drawn.insert(member.EntityItemType);
            kinds += ToString(member.EntityItemType)[0];
        }
        // Eight different cards in a set mean that none was drawn twice.
        EXPECT_EQ(drawn.size(), 8u);
        // The first letter of a card's name is its kind. The first six slots have fixed kinds, the
        // last two are left open.
        EXPECT_THAT(kinds, testing::StartsWith("tttmbs"));
        // Moves cards out of the drawn set, so that set has to be checked before.
        everDrawn.merge(drawn);
    }
    // As many as there are cards in the cost table without Null.
    EXPECT_EQ(everDrawn.size(), 26u);
}

} // namespace
} // namespace vexa
