#pragma once

#include "shared/records/FlatDate.h"
#include "shared/records/ProfilePictureId.h"
#include "shared/records/Team.h"

#include <optional>
#include <string>

namespace vexa {

/// The part of a player's profile that other players may read.
struct PlayerObject0 {
    vexa::ProfilePictureId ProfilePictureId{};
    OptionalList<Team> Teams{};
    uint8_t TeamIndex = 0;
    /// The last login of an earlier day.
    std::optional<FlatDate> LoginPrevious{};
    std::optional<FlatDate> LoginRecent{};
    double Latitude = 0;
    double Longitude = 0;
    EIT FavoriteEntityItem = EIT::Null;
    uint16_t EntityCount = 0;

    /// Whole days. A login that is missing is first set to `now`.
    int DaysBetweenLogins(std::chrono::system_clock::time_point now);
    void UpdateLoginInfo(std::chrono::system_clock::time_point now);

    bool operator==(const PlayerObject0&) const = default;
};

/// The entity ids of a player's friends, and of those who asked to be.
struct PlayerObject1 {
    OptionalList<std::string> Friends{};
    OptionalList<std::string> Invitations{};

    bool operator==(const PlayerObject1&) const = default;
};

/// The owned cards of a player's current team.
struct PlayerObject2 {
    OptionalList<EntityItemInstance> TeamMemberEntityItems{};

    bool operator==(const PlayerObject2&) const = default;
};

} // namespace vexa
