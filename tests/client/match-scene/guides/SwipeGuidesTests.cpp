/*
 * Aims cards at known targets and counts the guide effects that appear under the scene's root.
 * AimingRange builds a match from an emptied replay, so a drag shows its guides without launching
 * a card; its tests aim, then read the lines, ghosts or cost text. The test about waiting guides
 * uses a live match instead, since it needs launches that the simulation accepts.
 */
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "client/toolkit/effects/SpineEffect.h"
#include "client/toolkit/effects/TextEffect.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/client/match-scene/support/LiveEffects.h"
#include "tests/client/match-scene/support/MatchSceneDriver.h"
#include "tests/client/match-scene/support/RecordedMatch.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vexa {
namespace {

using enum EIT;

constexpr EIT Cards[] = {t_Yurra, c_Heal, m_BananaTrooper, m_RipeBanana, s_Beam, s_Meteor, s_Dissonance, b_TwinCannon};

/// A card of each kind of guide, in a match that takes no input, so that nothing is ever launched.
class AimingRange : public MatchSceneDriver {
public:
    explicit AimingRange(GameSide side, EngineSettings settings = {})
        : MatchSceneDriver(std::move(settings)), _side(side) {
        MatchReplayEntry replay = RecordedMatch::Play(1, side, 1).Replay;
        replay.Seconds = 240;
        // Clearing these lists leaves a replay with no recorded moves. The team is then rebuilt in
        // the order of Cards, so that a card's index there is also its slot.
        replay.GameTicks.clear();
        replay.TimelineEvents.clear();
        replay.PlayerTeam.clear();
        for (const EIT card : Cards) replay.PlayerTeam.push_back({.EntityItemType = card});
        Start(GameSceneInitializationArgs::Replay(replay));
        Run(3);
    }

    // The card must be in Cards: otherwise find gives the end and the slot is 8, one past the
    // last.
    void Aim(EIT card, Vec2 launch) { Hand.Aim(static_cast<int>(std::ranges::find(Cards, card) - Cards), launch); }

    /// Draws the finger back to the nexus and lets go.
    void Cancel() {
        MoveTo(Hand.FingerFor({0, 0}), 0.02);
        Release();
    }

    /// `position` is as the player sees it.
    GameEntity& Place(EntityTypeUnion kind, GameSide side, F64Vec2 position) {
        // The player at the top sees the field turned by half, so for them (-4.5, -2.4) becomes
        // (4.5, 2.4) in the world.
        return Simulation().EntityManager().ActivateEntity(
            kind, {.Side = side, .Position = IsTop(_side) ? -position : position, .Direction = F64Vec2::Right});
    }

    std::vector<PatternedLineEffect*> Lines() { return LiveEffects<PatternedLineEffect>(Root()); }

    long RedLines() {
        return std::ranges::count(Lines(), PatternedLineEffect::TransparentGuideRed,
                                  [](const auto* line) { return line->GetRenderer().GetColor(); });
    }

    HandDriver Hand{*this, Scene};

private:
    GameSide _side;
};

TEST(SwipeGuides, TurnRedOnlyForWhatTheCardCanHit) {
    const struct {
        EIT card;
        Vec2 launch;
        size_t lines;
        long red;
    } cases[] = {
        {t_Yurra, {0, 4}, 3, 3},      {t_Yurra, {4, 2}, 3, 0},          {t_Yurra, {-2, 2.5f}, 3, 3},
        {c_Heal, {0, 4}, 3, 0},       {m_BananaTrooper, {4, 1}, 15, 0}, {m_RipeBanana, {-2, 2.5f}, 6, 0},
        {m_RipeBanana, {0, 4}, 6, 6}, {s_Beam, {0, 4}, 1, 1},           {s_Beam, {-2, 2.5f}, 1, 0},
        {s_Meteor, {0, 4}, 4, 3},     {s_Meteor, {-2, 2.5f}, 4, 0},     {s_Dissonance, {0, 4}, 1, 0},
        {b_TwinCannon, {0, 4}, 3, 0},
    };
    for (const GameSide side : {GameSide::BOTTOM, GameSide::TOP}) {
        AimingRange range(side);
        // The shield is the aiming player's own and is placed once for the whole table. With it
        // there, the launch {-2, 2.5} must turn 3 of 3 lines red for t_Yurra, but none for
        // m_RipeBanana, s_Beam or s_Meteor.
        range.Place(CE::Shield, side, {F64::Ratio(-9, 2), F64::Ratio(-12, 5)});

        for (const auto& [card, launch, lines, red] : cases) {
            SCOPED_TRACE(fmt::format("{} {} towards {}", ToString(side), ToString(card), launch.x));
            range.Aim(card, launch);
            EXPECT_EQ(range.Lines().size(), lines);
            EXPECT_EQ(range.RedLines(), red);
            range.Cancel();
            EXPECT_EQ(range.Lines().size(), 0u);
        }

        range.Aim(s_Dissonance, {0, 4});
        // The finger does not move here: the guide must notice a target that arrives while the aim
        // is held, going from the 0 red lines of the table to 1.
        range.Place(ME::BananaTrooper, OppositeSide(side), {-3, -4});
        range.Step();
        EXPECT_EQ(range.RedLines(), 1);
    }
}

TEST(SwipeGuides, TheGhostStandsWhereTheCardWillLandUnlessPreviewsAreOff) {
    AimingRange range(GameSide::TOP);

    range.Aim(t_Yurra, {3, 3});
    const auto ghosts = LiveEffects<SpineEffect>(range.Root());
    ASSERT_EQ(ghosts.size(), 1u);
    // This is 4.25 from the nexus at (0, 8) along both axes. The signs are turned, since up and
    // right for this player are down and left in the world.
    EXPECT_LT(glm::distance(ghosts[0]->GetNode().Position(), Vec2(-4.25, 3.75)), 0.01);
    range.Cancel();

    range.Kit.DragPreferenceManager.IncrementOutcomePreviewPreference();
    range.Aim(t_Yurra, {3, 3});
    EXPECT_EQ(LiveEffects<SpineEffect>(range.Root()).size(), 0u);
    EXPECT_EQ(range.Lines().size(), 3u);
}

TEST(SwipeGuides, ALaunchedCardsGuideStaysUntilItsEntityAppears) {
    MatchSceneDriver match;
    match.SetTeam({t_Yurra});
    match.Start(GameSceneInitializationArgs::Single());
    match.Run(2);
    HandDriver hand(match, match.Scene);
    const auto lines = [&] { return LiveEffects<PatternedLineEffect>(match.Root()).size(); };

    // A pause holds the inputs back, as a slow network would.
    match.Scene.TogglePauseState();
    hand.Play(0, {3, 3});
    // Both launches fall into the pause, yet 3 lines are expected, the number that one t_Yurra
    // draws: the second must not add a guide of its own.
    hand.Play(0, {-3, 3});
    match.Run(1);
    EXPECT_EQ(lines(), 3u);
    EXPECT_EQ(LiveEffects<TextEffect>(match.Root()).size(), 0u);

    match.Scene.TogglePauseState();
    match.Run(0.2);
    EXPECT_EQ(lines(), 0u);

    hand.Play(0, {3, 3});
    EXPECT_EQ(lines(), 0u) << "the card was refused";
}

TEST(SwipeGuides, NoneWaitsForACardInAReplay) {
    AimingRange range(GameSide::BOTTOM);
    // Without this check, a card that was not ready would also leave no lines, and the test would
    // pass for nothing.
    ASSERT_TRUE(range.Hand.IsReady(0));

    range.Hand.Play(0, {3, 3});
    EXPECT_EQ(range.Lines().size(), 0u);
}

TEST(SwipeGuides, ThePlayerAtTheTopReadsTheCostUprightAboveTheFinger) {
    AimingRange range(GameSide::TOP, {.Width = 540, .Height = 1200});
    range.Aim(c_Heal, {4.8f, 3});

    const TextEffect& cost = *LiveEffects<TextEffect>(range.Root()).at(0);
    const Vec2 onScreen = range.Scene.Context().GameplayCamera.WorldToScreen(cost.GetNode().Position());
    EXPECT_GT(onScreen.y, range.Hand.FingerFor({4.8f, 3}).y);
    // Half a turn cancels that of the view, so the text stands upright.
    EXPECT_EQ(cost.GetNode().Rotation(), 180);
    range.SavePicture("guide-cost-at-the-wall");
    range.Cancel();

    for (const EIT card : Cards) {
        range.Aim(card, {-1.5f, 4});
        range.Run(0.3);
        range.SavePicture("guide-" + ToString(card));
        range.Cancel();
    }
}

} // namespace
} // namespace vexa
