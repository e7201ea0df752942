/*
 * Plays a match with one input, stores it sixteen times as the TOP player saw it, and compares the
 * newest stored entry with one written out by hand.
 */
#include "match-protocol/MatchReplaySerializationWizard.h"
#include "simulation/sources/InputReaderGameSimulation.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using MatchReplaySerializationWizard::AddMatchReplayToMatchHistory;

TEST(MatchReplay, KeepsTheFifteenNewestMatchesAsTheirPlayerSawThem) {
    const ManualClock clock;
    const TeamSetup own{{{{}, {EIT::t_Bayu, 3, 2}}}};
    InputReaderGameSimulation match({240, 77, TeamSetup::Proxy(), own, {{TimelineEventType::ElixirUp_2x, F64(2), 180}}},
                                    clock);
    // This member belongs to the opposing side, so it has to turn up in slot 7 of EnemyTeam, while
    // `own` becomes PlayerTeam.
    match.ActiveTeamManager().SetProxyTeamMember(GameSide::BOTTOM, 7, EIT::s_Beam, 1, 0);
    match.StartSimulation();
    match.IncrementSimulation();
    const auto summon = GameInput::EntitySummonInput(GameSide::TOP, 1, F64(1), {F64(0), F64(-1)});
    // The input is added after one increment and handled by the next, which is why the entry lists
    // it under tick 1.
    match.AddInputToProcess(summon);
    match.IncrementSimulation();

    MatchHistoryEntry history;
    // The trophies number the copies. Of 1 to 16 the oldest falls out, which leaves 2 at the front
    // and 16 at the back.
    for (int trophies = 1; trophies <= 16; ++trophies) {
        AddMatchReplayToMatchHistory(history, GameSide::TOP, CompletedState::TopWin, "Ann", trophies,
                                     ProfilePictureId::Star_Default, match);
    }

    const MatchReplayEntry newest{
        .PlayerSide = 1,
        .WinnerSide = 1,
        .Seconds = 240,
        .Seed = 77,
        .TimelineEvents = {{2, 2LL << 32, 180}},
        .EnemyDisplayName = "Ann",
        .EnemyTrophies = 16,
        .EnemyProfilePictureId = ProfilePictureId::Star_Default,
        .PlayerTeam = {{}, {EIT::t_Bayu, 3, 2}, {}, {}, {}, {}, {}, {}},
        .EnemyTeam = {{}, {}, {}, {}, {}, {}, {}, {EIT::s_Beam, 1, 0}},
        .GameTicks = {{1, {summon.CompressedInput()}}},
    };
    ASSERT_EQ(history.Matches.size(), 15u);
    EXPECT_EQ(history.Matches.front().EnemyTrophies, 2);
    EXPECT_EQ(history.Matches.back(), newest);
}

} // namespace
} // namespace vexa
