#pragma once

#include "match-protocol/MatchResult.h"
#include "shared/records/ProfilePictureId.h"
#include "shared/records/Team.h"
#include "simulation/TimelineEvent.h"

#include <string>
#include <vector>

namespace vexa {

/// What each result of a match does to one of a player's numbers.
struct StatDeltaInfo {
    int WinDelta = 0;
    int DrawDelta = 0;
    int LossDelta = 0;

    int GetDelta(MatchResult result) const {
        if (result == MatchResult::Win) return WinDelta;
        return result == MatchResult::Tie ? DrawDelta : LossDelta;
    }

    bool operator==(const StatDeltaInfo&) const = default;
};

/// What the server tells a player on every connection. The opponent's cards stay hidden until they are played.
struct MatchInfo {
    bool GameStarted = false;
    int Seconds = 0;
    int RandomSeed = 0;
    std::vector<TimelineEvent> TimelineEvents{};
    GameSide Side = GameSide::BOTTOM;
    Team PlayerTeam{};
    std::string EnemyDisplayName{};
    int EnemyTrophyCount = 0;
    ProfilePictureId EnemyProfilePictureId = ProfilePictureId::Diamond_Default;
    StatDeltaInfo TrophyDeltaInfo{};
    StatDeltaInfo PassDeltaInfo{};
    StatDeltaInfo CoinDeltaInfo{};

    bool operator==(const MatchInfo&) const = default;
};

} // namespace vexa
