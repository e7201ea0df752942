#include "local-services/backend/Leaderboards.h"

#include "local-services/backend/Refusals.h"
#include "shared/functions/BackendKeys.h"
#include "shared/player/StatMetadataSerializer.h"

namespace vexa::services {
namespace {

using namespace StatMetadataSerializer;

constexpr int MaxPageSize = 100;

/// Each place before a page is stepped over in the index, so a page far down costs that much more. The game shows the
/// first 20; this is room for anyone browsing, at about a millisecond of stepping.
constexpr int MaxStartingPosition = 10'000;

/// Nothing in the game earns experience, so nobody gets beyond it.
constexpr int PlayerLevel = 1;

int64_t MinutesSinceYearStart(std::chrono::sys_seconds time) {
    using namespace std::chrono;
    const sys_days newYear = year_month_day(floor<days>(time)).year() / January / 1;
    return floor<minutes>(time - newYear).count();
}

} // namespace

GetEntityLeaderboardResponse ReadLeaderboard(PlayerStore& players, const GetEntityLeaderboardRequest& request) {
    if (request.StartingPosition < 1 || request.StartingPosition > MaxStartingPosition || request.PageSize < 1 ||
        request.PageSize > MaxPageSize) {
        throw CallRefused{HttpStatus::BadRequest, PlayFabErrorCode::InvalidParams, "No such page"};
    }

    const int skipped = request.StartingPosition - 1;
    GetEntityLeaderboardResponse page;
    const auto addRow = [&](const Player& player, int64_t score, std::string metadata) {
        page.Rankings.push_back({request.StartingPosition + static_cast<int>(page.Rankings.size()),
                                 {std::to_string(score)},
                                 {player.EntityId, BuiltInPfTypes::TitlePlayer},
                                 std::move(metadata)});
    };

    if (request.LeaderboardName == PfStatisticKeys::CurrentTrophiesBoard) {
        for (const Player& player : players.ByTrophies(skipped, request.PageSize)) {
            addRow(player, player.Data.CurrentTrophies,
                   SerializeTrophiesMetadata(player.Data.ProfilePictureId, player.DisplayName(), PlayerLevel));
        }
    } else if (request.LeaderboardName == PfStatisticKeys::MinutesPassedBoard) {
        for (const Player& player : players.ByLatestLogin(skipped, request.PageSize)) {
            addRow(player, MinutesSinceYearStart(player.LastLogin),
                   SerializeMinutesMetadata(player.Data.ProfilePictureId, player.DisplayName(), PlayerLevel,
                                            player.Data.CurrentTrophies));
        }
    } else {
        throw CallRefused{HttpStatus::NotFound, PlayFabErrorCode::LeaderboardNotFound, "No such leaderboard"};
    }
    return page;
}

} // namespace vexa::services
