#pragma once

#include "client/toolkit/display/EntityStat.h"
#include "shared/records/EIT.h"

#include <vector>

namespace vexa {

/// A card's stats in the order shown, read from its kind's tuning so that the card and the match always agree.
std::vector<EntityStat> CardStats(EIT eit);

} // namespace vexa
