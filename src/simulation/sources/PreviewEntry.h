#pragma once

#include "shared/records/EIT.h"
#include "simulation/GameSide.h"
#include "simulation/TickRate.h"
#include "simulation/fixed/F64Vec2.h"

#include <vector>

namespace vexa {

/// One launch in a preview's script.
struct PreviewInput {
    constexpr PreviewInput(F64 seconds, EIT entityItemType, GameSide side, F64Vec2 direction, F64 amplitude,
                           bool spawnAtNexus = true, F64Vec2 positionOverride = {})
        : GameTickIndex(F64::RoundToInt(seconds * GameTicksPerSecond)),
          EntityItemType(entityItemType),
          Side(side),
          Direction(direction),
          Amplitude(amplitude),
          SpawnAtNexus(spawnAtNexus),
          PositionOverride(positionOverride) {}

    int GameTickIndex;
    EIT EntityItemType;
    GameSide Side;
    F64Vec2 Direction;
    F64 Amplitude;
    bool SpawnAtNexus;
    /// Where it appears when not at the nexus.
    F64Vec2 PositionOverride;
};

/// A short scripted scene that shows a card off.
struct PreviewEntry {
    int Seconds = 0;
    /// In ascending order, at most one to a tick.
    std::vector<PreviewInput> PreviewInputs{};

    static PreviewEntry EmptyPreviewEntry() { return {.Seconds = 10}; }
    static std::vector<PreviewEntry> EmptyPreviewEntryList() { return {EmptyPreviewEntry()}; }
};

} // namespace vexa
