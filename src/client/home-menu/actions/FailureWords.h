#pragma once

#include "client/data/calls/LoadResult.h"

#include <string>

namespace vexa {

/// What a failed operation means to the player, in one sentence for a toast: never the codes, which are for the log.
std::string SayWhatFailed(const LoadResult<>& failure);

} // namespace vexa
