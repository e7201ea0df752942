#pragma once

#include "match-protocol/MatchInfo.h"

namespace vexa::services {

/// How long a networked match lasts and what is at stake in it.
struct MatchRules {
    int Seconds = 0;
    std::vector<TimelineEvent> TimelineEvents;
    StatDeltaInfo Trophies;
    StatDeltaInfo PassPoints;
    StatDeltaInfo Coins;
};

} // namespace vexa::services
