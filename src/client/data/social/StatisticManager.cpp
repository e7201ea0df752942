/*
 * Fetches one page of a leaderboard, turns its entries into rows and holds them until an interval
 * has passed. The two public getters differ only in the Board that they describe, and Refresh does
 * the work for both. A failed fetch leaves the old rows and their expiry alone, so the next call
 * tries again.
 */
#include "client/data/social/StatisticManager.h"

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "client/data/player/PlayerProfile.h"
#include "core/GameLog.h"
#include "shared/ParseInteger.h"
#include "shared/functions/BackendKeys.h"
#include "shared/player/StatMetadataSerializer.h"

namespace vexa {
namespace {

constexpr int PageSize = 20;
constexpr std::chrono::minutes TrophyRankingInterval{1};
constexpr std::chrono::minutes SuggestionInterval{5};

StatMetadata DescribeTrophyRow(std::string_view metadata, int score) {
    StatMetadata player = StatMetadataSerializer::DeserializeTrophiesMetadata(metadata);
    // The board's score replaces whatever trophy count the metadata gave.
    player.Trophies = score;
    return player;
}

StatMetadata DescribeMinutesRow(std::string_view metadata, int /*score*/) {
    return StatMetadataSerializer::DeserializeMinutesMetadata(metadata);
}

} // namespace

// The references point at the manager's own fields, so Refresh updates the right list, expiry and
// event. The manager must outlive a running refresh.
struct StatisticManager::Board {
    const char* Name;
    StatMetadata (*Describe)(std::string_view metadata, int score);
    std::chrono::minutes Interval;
    bool ListsPlayer;
    Clock::TimePoint& FreshUntil;
    std::vector<ScoreRankingInfo>& Rows;
    Event<>& Updated;
};

Task<LoadResult<>> StatisticManager::GetTrophyRankingList() {
    return Refresh({PfStatisticKeys::CurrentTrophiesBoard, DescribeTrophyRow, TrophyRankingInterval, true,
                    _trophyRankingFreshUntil, TrophyRanking, TrophyListUpdated});
}

Task<LoadResult<>> StatisticManager::GetSuggestedFriendList() {
    return Refresh({PfStatisticKeys::MinutesPassedBoard, DescribeMinutesRow, SuggestionInterval, false,
                    _suggestionsFreshUntil, Suggestions, SuggestionListUpdated});
}

// The board is taken by value because the coroutine still needs it after the await, when the
// caller's temporary may be gone.
Task<LoadResult<>> StatisticManager::Refresh(Board board) {
    // The end is inclusive: a trophy list fetched at 12:00:00 is still fresh at 12:01:00. The
    // initial minimum makes the first call fetch.
    if (_clock.Now() <= board.FreshUntil) co_return LoadResult<>::SuccessResult();

    const auto fetched =
        co_await _api.GetLeaderboard({.LeaderboardName = board.Name, .PageSize = PageSize, .StartingPosition = 1});
    if (fetched.IsError()) co_return fetched;

    board.Rows.clear();
    for (const EntityLeaderboardEntry& entry : fetched.Result->Rankings) {
        if (!board.ListsPlayer && entry.Entity.Id == _player.EntityId) continue;
        const auto score = entry.Scores.empty() ? std::nullopt : ParseInteger(entry.Scores.front());
        if (!score) {
            GameLog::Warning("Rank {} of {} has no readable score", entry.Rank, board.Name);
            continue;
        }
        const auto [picture, name, level, trophies] = board.Describe(entry.Metadata, *score);
        // The rank stays the backend's, so skipped entries leave gaps, such as 1, 2, 4.
        board.Rows.push_back({entry.Rank, *score, entry.Entity.Id, picture, name, level, trophies});
    }

    board.FreshUntil = _clock.Now() + board.Interval;
    board.Updated.Raise();
    co_return LoadResult<>::SuccessResult();
}

} // namespace vexa
