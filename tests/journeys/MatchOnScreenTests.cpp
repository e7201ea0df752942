/*
 * Plays whole matches through the scene, with touches and frames, and checks what the screen shows
 * against the simulation behind it. The digest of a match played or replayed on screen has to
 * equal that of the same inputs run without a scene. Each digest is created right after the scene
 * opens, before any frame has run, and is read once the match has ended. The last test switches
 * different kinds of match off part of the way through and compares what is still shown or
 * tweening with a snapshot taken before the first was opened.
 */
#include "client/match-scene/managers/GameManagerReplay.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "match-protocol/MatchReplaySerializationWizard.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/tween/TweenRunner.h"
#include "simulation/MatchDigest.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/client/match-scene/support/MatchSceneDriver.h"
#include "tests/client/match-scene/support/RecordedMatch.h"
#include "tests/client/match-scene/support/ScriptedMatchServer.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using Args = GameSceneInitializationArgs;
using testing::IsEmpty;

// In seconds. It bounds the wait for a replay on screen, and is also how far the clock jumps when
// a match is run without one, so a longer match would fail both.
constexpr double LongestMatch = 250;

/// Everything in the scene that is switched on or under way.
struct Activity {
    explicit Activity(MatchSceneDriver& game) : Tweens(game.GetEngine().Tweens().PlayingCount()) {
        List(game.Root(), "");
    }

    // A hidden node ends the walk for its whole subtree, so children that are active under an
    // inactive parent are not counted.
    void List(const Node& node, const std::string& parent) {
        if (!node.IsActive() || !Canvas::Shows(node)) return;

        const std::string path = parent + "/" + node.Name();
        if (node.Get<Renderer>() || node.Get<Graphic>() || node.Get<View>()) Shown.insert(path);
        for (const auto& child : node.Children()) List(*child, path);
    }

    size_t Tweens;
    // A multiset, since siblings may share a name and so a path: a second copy left behind would
    // vanish in a plain set.
    std::multiset<std::string> Shown;
};

/// Runs a finished match's inputs again with nobody watching.
uint64_t DigestWithoutAScreen(const GameSimulation& played) {
    // The inputs take the way through the match history that a stored replay takes, so an input
    // lost in that conversion changes the digest too.
    MatchHistoryEntry history;
    MatchReplaySerializationWizard::AddMatchReplayToMatchHistory(history, GameSide::BOTTOM, {}, "", 0, {}, played);

    ManualClock clock;
    GameManagerReplay replay(history.Matches.back(), clock);
    // The simulation is handed over only with `GameReady`, so the digest starts empty. The last
    // line relies on that event having fired.
    std::optional<MatchDigest> digest;
    const Subscription ready =
        replay.GameReady.Sub([&](const GameReadyArgs& args) { digest.emplace(args.GameSimulation); });

    replay.VisualsAreReady();
    // The clock jumps by the whole bound at once, which leaves a single `Update` to work through
    // the entire match.
    clock.Advance(Scheduler::Seconds(LongestMatch));
    replay.Update();
    return digest->Value();
}

TEST(MatchOnScreen, ATrainingMatchIsPlayedByTouchFromIntroToResult) {
    using enum EIT;
    MatchSceneDriver game;
    game.SetTeam({t_Yurra, t_Jade, m_BananaTrooper, s_Meteor, t_Bayu, m_PaintSpitter, b_TwinCannon, c_Explosion}, 3);
    const Inventory belongings = game.Data.Inventory;
    const CapturedLog log;

    game.Open(Args::Single());
    GameSimulation& match = game.Simulation();
    const MatchDigest digest(match);
    game.Run(2);
    game.SavePicture("match-intro-map");
    game.Run(2);
    game.SavePicture("match-intro-versus");
    game.FinishIntro();

    // The cards in turn, each as soon as it can be paid for, to the left and to the right.
    HandDriver hand(game, game.Scene);
    size_t launches = 0;
    for (int turn = 0; !match.IsCompleted(); ++turn) {
        // A card that is not ready within 20 seconds is passed over: `continue` moves on to the
        // next slot, or ends the loop if the match is over. Turns 0 and 3 go to the left, turns 1,
        // 2, 4 and 5 to the right.
        const int slot = turn % C::TeamMemberCount;
        if (!game.RunUntil([&] { return hand.IsReady(slot) || match.IsCompleted(); }, 20) || match.IsCompleted())
            continue;

        hand.Play(slot, {turn % 3 == 0 ? -2 : 2, 5});
        game.Run(0.1);
        ++launches;
    }

    size_t inputs = 0;
    for (const GameTick& tick : match.GetAllSimulatedGameTicks()) {
        inputs += std::ranges::count(tick.Inputs, GameSide::BOTTOM, &GameInput::Side);
    }
    EXPECT_GE(launches, 3u);
    EXPECT_NEAR(inputs, launches, 1) << "Only a last drag may come too late";
    EXPECT_EQ(digest.Value(), DigestWithoutAScreen(match));
    EXPECT_FALSE(game.IsShown("Hand/Panel"));

    game.ConfirmResult();
    EXPECT_FALSE(game.Scene.GameManager());
    EXPECT_TRUE(game.Data.Inventory == belongings);
    EXPECT_THAT(game.Data.History.MatchHistory.Matches, IsEmpty());
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST(MatchOnScreen, AReplayEndsAsItDidWithoutAScreenFromEitherSide) {
    // Three cases have to produce three different results, so no two may end alike. The first two
    // are the same recorded match seen from opposite sides.
    const struct {
        uint32_t Seed;
        GameSide Side;
        int Seconds;
        int ScreenHeight;
    } cases[] = {{1, GameSide::BOTTOM, 240, 960}, {1, GameSide::TOP, 240, 1200}, {2, GameSide::TOP, 15, 1170}};
    const std::map<MatchResult, std::pair<std::string, std::string>> endings = {
        {MatchResult::Win, {"VICTORY", "match-victory"}},
        {MatchResult::Lose, {"DEFEAT", "match-defeat"}},
        {MatchResult::Tie, {"DRAW", "match-draw"}},
    };

    std::set<MatchResult> seen;
    for (const auto& [seed, side, seconds, screenHeight] : cases) {
        const RecordedMatch recorded = RecordedMatch::Play(seed, side, seconds);
        const auto& [verdict, picture] = endings.at(recorded.Result);
        SCOPED_TRACE(verdict);
        seen.insert(recorded.Result);

        MatchSceneDriver game({.Height = screenHeight});
        const CapturedLog log;
        game.Open(Args::Replay(recorded.Replay));
        const MatchDigest digest(game.Simulation());
        ASSERT_TRUE(game.RunUntil([&] { return game.Simulation().IsCompleted(); }, LongestMatch));
        game.Run(6);

        EXPECT_EQ(digest.Value(), recorded.Digest);
        EXPECT_EQ(game.TextOf("Verdict"), verdict);
        EXPECT_THAT(log.Errors, IsEmpty());
        game.SavePicture(picture);
    }
    EXPECT_EQ(seen.size(), endings.size()) << "Pick matches that end in all three ways";
}

TEST(MatchOnScreen, AnyKindOfMatchTurnedOffAtAnyMomentLeavesNothingBehind) {
    MatchSceneDriver game;
    auto& server = game.Root().AddChild("Server").Add<ScriptedMatchServer>(game.Network);
    server.Info.GameStarted = true;

    const RecordedMatch recorded = RecordedMatch::Play(3, GameSide::TOP, 24);
    const Args kinds[] = {Args::Single(), Args::Replay(recorded.Replay), Args::Tutorial(TutorialStage::One),
                          Args::Multi("ticket", server.Address),
                          Args::Preview(EntityDisplayData::GetData(EIT::t_Duke).PreviewEntries)};
    // Taken with the server's node already in the tree, so that the node belongs to the baseline.
    const Activity idle(game);
    const CapturedLog log;

    // Through the curtain, the cards, the braking walls, the fight and, for the short matches, the result.
    for (const double moment : {0.0, 0.02, 0.5, 3.0, 5.0, 5.8, 8.0, 10.5, 19.0, 27.0, 31.0}) {
        // The touch and the server's patch come halfway to the moment: for 5.8 seconds, after 2.9.
        // At 0.0 the scene is switched off without any time having passed.
        for (const Args& kind : kinds) {
            SCOPED_TRACE(fmt::format("kind {} after {} s", static_cast<int>(kind.GameType), moment));
            game.Open(kind);
            game.Run(moment / 2);
            game.Tap(Vec2(320, 700));
            server.SendPatch(0, 105);
            game.Run(moment / 2);

            // The drag is still held when the scene is switched off, and the finger lifts only
            // afterwards, with the hand already gone.
            const bool isAiming = game.IsShown("Hand/Panel") && !game.IsShown("Intro");
            if (isAiming) HandDriver(game, game.Scene).Aim(0, {2, 4});
            game.Scene.TurnOffAll();
            if (isAiming) game.Release();

            const Activity left(game);
            ASSERT_EQ(left.Shown, idle.Shown);
            ASSERT_EQ(left.Tweens, idle.Tweens);
        }
    }

    // Ten more seconds give anything that was merely delayed the time to show up.
    game.Run(10);
    EXPECT_EQ(Activity(game).Shown, idle.Shown);
    EXPECT_THAT(game.Kit.AudioPlayer.PlayingClips(), IsEmpty());
    EXPECT_THAT(log.Errors, IsEmpty());
}

} // namespace
} // namespace vexa
