#pragma once

#include "shared/records/EIT.h"
#include "shared/records/OptionalList.h"
#include "shared/records/ProfilePictureId.h"

#include <optional>
#include <string>

namespace vexa {

/// A team slot as it stood in a match.
struct TeamMemberEntry {
    EIT EntityItemType = EIT::Null;
    uint8_t Level = 0;
    uint8_t Skin = 0;

    bool IsNull() const { return EntityItemType == EIT::Null; }
    bool operator==(const TeamMemberEntry&) const = default;
};

struct TimelineEventEntry {
    uint8_t TimelineEventType = 0;
    /// The raw bits of a fixed-point number.
    int64_t Magnitude = 0;
    int32_t AtSeconds = 0;

    bool operator==(const TimelineEventEntry&) const = default;
};

/// A tick and its packed inputs.
struct GameTickEntry {
    uint16_t GameTickIndex = 0;
    OptionalList<uint32_t> Inputs{};

    bool operator==(const GameTickEntry&) const = default;
};

/// Everything needed to run a finished match again.
struct MatchReplayEntry {
    uint16_t Version = 0;
    /// 0 for the bottom side, 1 for the top.
    uint8_t PlayerSide = 0;
    /// As `PlayerSide`, or 2 for a tie.
    uint8_t WinnerSide = 0;
    uint16_t Seconds = 0;
    int32_t Seed = 0;
    OptionalList<TimelineEventEntry> TimelineEvents{};
    std::optional<std::string> EnemyDisplayName{};
    int32_t EnemyTrophies = 0;
    ProfilePictureId EnemyProfilePictureId = ProfilePictureId::Diamond_Default;
    OptionalList<TeamMemberEntry> PlayerTeam{};
    /// Only the cards that the opponent played; the other slots are null.
    OptionalList<TeamMemberEntry> EnemyTeam{};
    /// The ticks that had inputs, ascending.
    OptionalList<GameTickEntry> GameTicks{};

    bool IsWinner() const { return PlayerSide == WinnerSide; }
    bool operator==(const MatchReplayEntry&) const = default;
};

/// The replays that are kept, oldest first.
struct MatchHistoryEntry {
    OptionalList<MatchReplayEntry> Matches = OptionalList<MatchReplayEntry>::Empty();

    bool operator==(const MatchHistoryEntry&) const = default;
};

} // namespace vexa
