#pragma once

#include "simulation/GameInput.h"

#include <vector>

namespace vexa {

/// The inputs of one tick. Only ticks that have any are stored and sent.
struct GameTick {
    int GameTickIndex = 0;
    std::vector<GameInput> Inputs{};

    bool IsEmpty() const { return Inputs.empty(); }
    bool operator==(const GameTick&) const = default;
};

} // namespace vexa
