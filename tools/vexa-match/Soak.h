#pragma once

#include "simulation/CompletedState.h"
#include "simulation/GameSide.h"
#include "simulation/GameSimulationInitializationArgs.h"
#include "simulation/GameTick.h"
#include "simulation/entities/EntityTypeUnion.h"

#include <chrono>
#include <iosfwd>
#include <optional>
#include <set>

namespace vexa {

/// A random match as its first playing went.
struct PlayedMatch {
    GameSimulationInitializationArgs Args;
    std::vector<GameTick> Ticks;
    std::vector<uint64_t> TickDigests;
    CompletedState Result = CompletedState::TieGame;
    std::set<EntityTypeUnion> KindsSeen;
    /// In the ticks alone.
    std::chrono::nanoseconds TimeSpent{};

    static PlayedMatch Play(uint64_t seed);

    // Each plays the match again, and gives the first tick at which that went differently.
    std::optional<int> MismatchInReplay() const;
    /// As this side's client, which learns of the opponent's cards only as they are played.
    std::optional<int> MismatchInStream(GameSide view) const;
};

/// Plays the matches of the seeds from `firstSeed` up, each in every way, and writes one line of JSON about them.
/// Mismatches go to `errors`; true when there was none.
bool Soak(int matchCount, uint64_t firstSeed, std::ostream& out, std::ostream& errors);

} // namespace vexa
