#pragma once

#include "simulation/GameSimulationInitializationArgs.h"
#include "simulation/GameTick.h"

#include <iosfwd>
#include <map>
#include <stdexcept>

namespace vexa {

/// Says in one line what is wrong with a match file.
struct BadMatchFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A match written down as JSON: its set-up and the inputs to try.
struct MatchFile {
    GameSimulationInitializationArgs Args;
    std::map<int, std::vector<GameInput>> InputsByTick;

    /// Throws BadMatchFile.
    static MatchFile Read(std::istream& text);
};

} // namespace vexa
