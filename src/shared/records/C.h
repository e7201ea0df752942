/*
 * Fixes the team sizes and the number of cards.
 */
#pragma once

#include "shared/records/EIT.h"

/// Game-wide constants.
namespace vexa::C {

inline constexpr int TeamMemberCount = 8;
inline constexpr int TeamCount = 3;
// Cards count up from 1 without gaps, so the last value, 26, is also their number.
inline constexpr int TotalUnitCount = static_cast<int>(LastCard);

} // namespace vexa::C
