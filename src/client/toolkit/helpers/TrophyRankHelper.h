#pragma once

#include "client/toolkit/helpers/RankingUiType.h"

#include <optional>

namespace vexa {

/// Where the ranks lie on the trophy road. An index is a number of trophies divided by 100.
struct TrophyRankHelper {
    /// The rank that begins at exactly this step, if one does.
    static std::optional<RankingUiType> TryGetRankingTypeByIndex(int index);

    /// The highest rank whose step has been passed, not merely reached.
    static RankingUiType GetMinimumRankType(float index);
};

} // namespace vexa
