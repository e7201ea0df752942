#pragma once

#include "client/data/calls/LoadResult.h"

#include <string>

namespace vexa {

/// What a failed operation means to the player, in one sentence for a toast: never the codes, which are for the log.
std::string SayWhatFailed(const LoadResult<>& failure);

/// What a failed call means for an action that the game has done already and keeps for its services, whatever the
/// failure: it is not lost, and doing it again would pay twice.
std::string_view SayWhatWaits();

} // namespace vexa
