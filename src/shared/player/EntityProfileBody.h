#pragma once

#include "shared/player/PlayerProfileSnapshot.h"

#include <map>

namespace vexa {

/// A player as the backend's profile service describes them.
struct EntityProfileBody {
    std::string EntityId;
    std::string DisplayName;
    /// The envelopes of the per-player objects, by key.
    std::map<std::string, std::string> Objects;
};

struct EntityStatisticValue {
    std::vector<std::string> Scores;
};

/// Puts a public profile together. Throws `RecordError` when the player's public object cannot be read.
PlayerProfileSnapshot ResultToSnapshot(const EntityProfileBody& profile,
                                       const std::map<std::string, EntityStatisticValue>& stats);

} // namespace vexa
