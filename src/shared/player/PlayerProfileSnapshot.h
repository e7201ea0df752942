#pragma once

#include "shared/records/ProfilePictureId.h"
#include "shared/records/TeamMember.h"

#include <chrono>
#include <string>
#include <vector>

namespace vexa {

/// Another player's public profile.
struct PlayerProfileSnapshot {
    /// The last login of a player who has none: the first day of the calendar.
    static constexpr std::chrono::sys_days NeverLoggedIn{std::chrono::year(1) / 1 / 1};

    std::string EntityId{};
    std::string DisplayName{};
    vexa::ProfilePictureId ProfilePictureId{};
    int32_t CurrentTrophies = 0;
    std::vector<TeamMember> TeamMembers{};
    std::chrono::sys_seconds LastLoginTime = NeverLoggedIn;
    int32_t TotalWins = 0;
    int32_t HighestTrophies = 0;
    EIT FavoriteEntityItem = EIT::Null;
    int32_t EntityItemCount = 0;

    bool operator==(const PlayerProfileSnapshot&) const = default;
};

} // namespace vexa
