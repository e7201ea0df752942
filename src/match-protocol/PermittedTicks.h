#pragma once

#include "shared/records/EIT.h"
#include "simulation/GameTick.h"

#include <vector>

namespace vexa {

/// A card of the opponent, revealed because it was played.
struct OpposingEntityInfo {
    static constexpr int MemberIndexBits = 4;
    static constexpr int LevelBits = 5;
    static constexpr int SkinBits = 3;

    int MemberIndex = 0;
    EIT EntityItemType = EIT::Null;
    int Level = 0;
    int Skin = 0;

    bool operator==(const OpposingEntityInfo&) const = default;
};

/// What a tick array or a patch says: a run of ticks that may be simulated, both ends included, and what is in them.
struct PermittedTicks {
    int StartTick = 0;
    int EndTick = 0;
    std::vector<GameTick> NonEmptyGameTicks{};
    std::vector<OpposingEntityInfo> OpposingEntities{};

    bool operator==(const PermittedTicks&) const = default;
};

} // namespace vexa
