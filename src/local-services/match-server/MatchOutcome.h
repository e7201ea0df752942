#pragma once

#include "match-protocol/MatchResult.h"
#include "shared/records/EIT.h"

#include <string>
#include <vector>

namespace vexa::services {

/// What a finished match earned one player.
struct PlayerOutcome {
    std::string EntityId;
    MatchResult Result = MatchResult::Tie;
    int Trophies = 0;
    int PassPoints = 0;
    int Coins = 0;

    /// One entry for each launch.
    std::vector<EIT> LaunchedCards;

    /// The match ended for nothing while the player, who had come to it, was away: nobody has told them.
    bool MissedItsEnd = false;

    bool ChangesNothing() const {
        return Result != MatchResult::Win && Trophies == 0 && PassPoints == 0 && Coins == 0 && LaunchedCards.empty();
    }

    /// Whether booking it leaves the player's data as it was: it changes nothing, and there is nobody to tell of it.
    bool LeavesTheDataAsItWas() const { return ChangesNothing() && !MissedItsEnd; }
};

struct MatchOutcome {
    /// Never the same for two matches, also across restarts: a match is credited once under it.
    std::string MatchId;
    /// The AI opponent has no entry. In a match that ended for nothing, every entry changes nothing.
    std::vector<PlayerOutcome> Players;
    /// Those of its seats, which close with it. A player's newer ticket, for another match, stays open.
    std::vector<std::string> TicketIds;
};

} // namespace vexa::services
