#pragma once

#include "local-services/Luck.h"
#include "local-services/match-server/MatchRules.h"
#include "local-services/match-server/Seat.h"
#include "shared/functions/GameSessionInfo.h"
#include "simulation/GameSimulationInitializationArgs.h"

namespace vexa::services {

/// Who plays whom in one match, with what and for what.
struct MatchSetup {
    /// No player can take this name: it has a space in it.
    static constexpr std::string_view BotName = "AI Opponent";

    /// The session's first player takes the bottom side. Without a second, the AI opponent takes the top.
    static MatchSetup For(const GameSessionInfo& session, const MatchRules& rules, Chances& chances);

    GameSimulationInitializationArgs Simulation;
    std::vector<Seat> Seats = {};
    /// Empty without the AI opponent. A match journaled before seeds grew longer has a seed of one word.
    std::vector<uint32_t> BotSeed = {};
};

} // namespace vexa::services
