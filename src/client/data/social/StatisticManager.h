#pragma once

#include "client/data/calls/LoadResult.h"
#include "core/Clock.h"
#include "core/Event.h"
#include "shared/records/ProfilePictureId.h"

#include <vector>

namespace vexa {

class PlayFabClientAsyncAPI;
class PlayerProfile;

/// One row of a leaderboard.
struct ScoreRankingInfo {
    int Ranking = 0;
    int Score = 0;
    std::string EntityId;
    vexa::ProfilePictureId ProfilePictureId{};
    std::string DisplayName;
    int PlayerLevel = 0;
    int TrophyCount = 0;

    bool operator==(const ScoreRankingInfo&) const = default;
};

/// The trophy ranking, and the recently active players who are suggested as friends. The player is ranked among the
/// others, but never suggested to themself.
class StatisticManager {
public:
    StatisticManager(PlayFabClientAsyncAPI& api, const Clock& clock, const PlayerProfile& player)
        : _api(api), _clock(clock), _player(player) {}

    std::vector<ScoreRankingInfo> TrophyRanking;
    std::vector<ScoreRankingInfo> Suggestions;
    Event<> TrophyListUpdated;
    Event<> SuggestionListUpdated;

    // While its list is fresh, each succeeds at once and raises nothing.
    Task<LoadResult<>> GetTrophyRankingList();
    Task<LoadResult<>> GetSuggestedFriendList();

private:
    struct Board;

    Task<LoadResult<>> Refresh(Board board);

    PlayFabClientAsyncAPI& _api;
    const Clock& _clock;
    const PlayerProfile& _player;
    Clock::TimePoint _trophyRankingFreshUntil = Clock::TimePoint::min();
    Clock::TimePoint _suggestionsFreshUntil = Clock::TimePoint::min();
};

} // namespace vexa
