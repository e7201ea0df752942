#pragma once

#include "local-services/match-server/MatchSetup.h"
#include "simulation/GameInput.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vexa::services {

/// How a match's set-up and its ticks' inputs are kept in the journal. A reader yields nothing for bytes that do not
/// make a match, however they came to be.
namespace MatchRecord {

std::vector<uint8_t> WriteSetup(const MatchSetup& setup);
std::optional<MatchSetup> ReadSetup(std::span<const uint8_t> bytes);

/// Each input as its packed value, four bytes with the lowest first.
std::vector<uint8_t> WriteInputs(std::span<const GameInput> inputs);
std::optional<std::vector<GameInput>> ReadInputs(std::span<const uint8_t> bytes);

} // namespace MatchRecord
} // namespace vexa::services
