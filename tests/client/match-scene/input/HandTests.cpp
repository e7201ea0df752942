/*
 * Plays cards with a simulated finger and checks both ends of the path: the inputs that reach the
 * simulation's ticks and what the hand shows meanwhile. The fixture pairs a match with a hand
 * driver, and a test calls Start before it touches a card. Launches and taps are judged by the
 * inputs in the ticks, while selection, scale, fill and toasts are read from the scene.
 */
#include "client/match-scene/input/GameCardDisplay.h"
#include "client/match-scene/input/GameCardRenderer.h"
#include "client/match-scene/input/GameInputManager.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/client/match-scene/support/LiveEffects.h"
#include "tests/client/match-scene/support/MatchSceneDriver.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using enum EIT;

/// A match against an opponent who has no cards.
struct Hand : testing::Test {
    void Start(const std::vector<EIT>& team) {
        match.SetTeam(team);
        match.Start(GameSceneInitializationArgs::Tutorial(TutorialStage::One));
        match.Run(2);
    }

    // Runs 0.1 s first, so that an input just made gets into a tick. The list covers the match
    // from its beginning, so earlier launches count too.
    std::vector<GameInput> AppliedInputs() {
        match.Run(0.1);
        std::vector<GameInput> inputs;
        for (const GameTick& tick : match.Simulation().GetAllSimulatedGameTicks()) {
            std::ranges::copy(tick.Inputs, back_inserter(inputs));
        }
        return inputs;
    }

    bool HasSelection() { return match.Find("Hand").Get<GameInputManager>()->CurrentSelectedCard() != nullptr; }
    Vec2 PositionOf(int slot) { return ToVector2(hand.Team().TryGetEntityRep(slot)->Entity()->Position()); }
    float FillOf(int slot) { return hand.Card(slot).Get<GameCardRenderer>()->Fill(); }

    MatchSceneDriver match;
    HandDriver hand{match, match.Scene};
};

TEST_F(Hand, ADragIsMeasuredFromTheNexusWhereverItBegan) {
    // With the nexus at (0, -8), the amplitudes fit (length - 1.5) / 4.5, at most 1. The finger at
    // (-3, -4) is (-3, 4) away from it: length 5, amplitude 0.778, direction (-0.6, 0.8). At (0,
    // -6.55) the length is 1.45 and nothing is launched. A pull reverses the vector, so (-3, -12)
    // gives (0.6, 0.8).
    const struct {
        DragType type;
        Vec2 finger;
        std::optional<float> amplitude;
        Vec2 direction;
    } cases[] = {
        {DragType::Push, {0, -6.55f}, std::nullopt, {}},   {DragType::Push, {0, -6.4f}, 0.022f, {0, 1}},
        {DragType::Push, {-3, -4}, 0.778f, {-0.6f, 0.8f}}, {DragType::Push, {0, 3}, 1, {0, 1}},
        {DragType::Pull, {-3, -12}, 0.778f, {0.6f, 0.8f}},
    };
    for (const auto& [type, finger, amplitude, direction] : cases) {
        SCOPED_TRACE(finger.y);
        DragPreferenceManager& preferences = match.Kit.DragPreferenceManager;
        if (preferences.DragTypePreference() != type) preferences.IncrementDragTypePreference();
        Start({t_Yurra, m_BananaTrooper});

        hand.Select(1);
        match.Drag({500, 900}, match.Scene.Context().GameplayCamera.WorldToScreen(finger));

        const std::vector<GameInput> inputs = AppliedInputs();
        EXPECT_EQ(HasSelection(), !amplitude);
        ASSERT_EQ(inputs.size(), amplitude ? 1u : 0u);
        if (amplitude) {
            EXPECT_EQ(inputs[0].MemberIndex(), 1);
            EXPECT_NEAR(ToFloat(inputs[0].Amplitude()), *amplitude, 0.02);
            EXPECT_LT(glm::distance(ToVector2(inputs[0].Direction()), direction), 0.02);
        }
        // The next case opens a match in the same scene, which holds one at a time.
        match.Scene.TurnOffAll();
    }
}

TEST_F(Hand, ACardThatCannotBeLaunchedSaysWhyAndStaysSelected) {
    Start({t_Yurra, t_Bayu});
    // This one launch sets up both refusals: slot 0 becomes active, and the elixir it costs is
    // then lacking for slot 1.
    hand.Play(0, {4, 1});
    match.Run(0.1);

    for (const auto& [slot, toast] : {std::pair{0, "Card is already active!"}, {1, "Not enough elixir!"}}) {
        hand.Play(slot, {1, -4});

        EXPECT_EQ(match.TextOf("Toasts/Memo"), toast);
        EXPECT_GT(match.Find("Toasts/Memo").WorldPosition().y, match.Find("Hand/Panel").Size().y + 49);
        EXPECT_TRUE(HasSelection());
        EXPECT_EQ(AppliedInputs().size(), 1u);
        match.SavePicture("refusal-" + std::to_string(slot));
        match.Run(2.6);
    }
}

TEST_F(Hand, ATapCrushesACrystalOnlyFromNearbyAndWithNoCardSelected) {
    Start({m_BananaTrooper, c_Heal});
    hand.Play(1, {5, 3});
    match.Run(4);

    // Two taps that must do nothing: one 1.7 away, then one on the spot but with a card selected.
    // The tap that counts is 1.3 away and comes after card 0 has been launched, which ends its
    // selection.
    hand.TapField(PositionOf(1) + Vec2(0, 1.7f));
    hand.Select(0);
    hand.TapField(PositionOf(1));
    EXPECT_EQ(AppliedInputs().size(), 1u);

    hand.Play(0, {-5, 1});
    hand.TapField(PositionOf(1) + Vec2(0, 1.3f));
    EXPECT_EQ(AppliedInputs().back(), GameInput::EntityTapInput(GameSide::BOTTOM, 1));
}

TEST_F(Hand, CardsAndGaugeFollowTheMatch) {
    Start({t_Yurra, c_Heal});
    const auto cost = [this](int slot) { return ToFloat(hand.Team().TryGetEntityRep(slot)->ElixirCost); };
    EXPECT_FALSE(match.IsShown("Hand/Card2"));

    hand.Select(1);
    match.Run(0.4);
    EXPECT_FLOAT_EQ(hand.Card(1).Scale().x, 1.1f);

    hand.Play(1, {5, 3});
    match.Run(0.4);
    const float elixir = ToFloat(hand.Team().ElixirAmount());
    EXPECT_FLOAT_EQ(hand.Card(1).Scale().x, 0.7f);
    EXPECT_EQ(FillOf(1), 0);
    EXPECT_NEAR(FillOf(0), elixir / cost(0), 0.01);
    EXPECT_EQ(match.TextOf("Elixir/Amount"), std::to_string(static_cast<int>(elixir)));
    EXPECT_EQ(match.TextOf("ElixirUsed"), std::to_string(-static_cast<int>(cost(1))));

    // Remembered before the tap, because the card leaves its place for a moment and must come back
    // to it exactly.
    const Vec2 place = hand.Card(1).Position();
    hand.TapField(PositionOf(1));
    EXPECT_TRUE(match.RunUntil([&] { return hand.Card(1).Position() != place; }));
    match.Run(1);
    EXPECT_EQ(hand.Card(1).Position(), place);
    EXPECT_FLOAT_EQ(hand.Card(1).Scale().x, 1);
    EXPECT_GT(FillOf(1), 0);
    EXPECT_FALSE(match.IsShown("ElixirUsed"));
}

TEST_F(Hand, AFillGlidesThroughItsLastThreeValues) {
    match.Open(GameSceneInitializationArgs::Single());
    Node& card = *match.Root().Find("Hand/Card0");
    // No frame passes between these calls. The expected fills fit a glide from 0 through 0.4 and
    // 0.6 to 0.8 at 0.04 s a leg: after 0.02 s half of the first leg, 0.2; after 0.05 s a quarter
    // of the second, 0.45. The values 0.1 and 0.2 are dropped.
    for (const float fill : {0.1f, 0.2f, 0.4f, 0.6f, 0.8f}) card.Get<GameCardDisplay>()->SetFill(fill, false);

    for (const auto [seconds, fill] : {std::pair{0.02, 0.2}, {0.03, 0.45}, {0.2, 0.8}}) {
        match.StepBy(seconds);
        EXPECT_NEAR(card.Get<GameCardRenderer>()->Fill(), fill, 0.001);
    }
}

TEST_F(Hand, TheEndOfAMatchEndsADrag) {
    Start({t_Yurra});
    hand.Aim(0, {2, 3});

    while (!match.Simulation().IsCompleted()) match.Simulation().IncrementSimulation();
    // The finger is still down, so a drag that had outlived the match would draw its lines again
    // on this move.
    match.MoveTo(hand.FingerFor({-2, 3}));
    EXPECT_EQ(LiveEffects<PatternedLineEffect>(match.Root()).size(), 0u);
}

TEST_F(Hand, AMatchTurnedOffInMidDragLeavesNothingForTheNext) {
    Start({m_BananaTrooper, c_Heal});
    hand.Play(1, {5, 3});
    hand.Aim(0, {2, 3});

    match.Scene.TurnOffAll();
    match.Step();
    EXPECT_EQ(LiveEffects<VisualItem>(match.Root()).size(), 0u);
    EXPECT_FALSE(match.IsShown("Hints/Hand"));
    // The finger lifts after the match is gone, and this must neither launch the card nor leave it
    // selected for the next match.
    match.Release();

    Start({t_Yurra, t_Bayu});
    EXPECT_FALSE(HasSelection());
    for (const int slot : {0, 1}) EXPECT_EQ(hand.Card(slot).Scale().x, 1);
}

} // namespace
} // namespace vexa
