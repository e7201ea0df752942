#pragma once

#include "shared/DataType.h"
#include "shared/records/Content.h"
#include "shared/records/FlatDate.h"
#include "shared/records/IndexRange.h"
#include "shared/records/OptionalList.h"

#include <optional>

namespace vexa {

namespace TrophyConstants {

/// Trophies from one step of the road to the next.
inline constexpr int TrophyPointIncrement = 100;

} // namespace TrophyConstants

/// The trophy road, step by step.
struct TitleTrophyData {
    OptionalList<Content> TrophyContent = OptionalList<Content>::Empty();
    std::optional<FlatDate> LastTrophyRewardUploadTime{};

    void UpdateUploadTime(std::chrono::system_clock::time_point now) {
        LastTrophyRewardUploadTime = FlatDate::From(now);
    }

    bool operator==(const TitleTrophyData&) const = default;
};

/// What a player has claimed on the trophy road.
struct TrophyRoadInfo {
    static constexpr auto DataType = vexa::DataType::TrophyRoadInfo;

    OptionalList<IndexRange> UnlockedTrophyElements{};

    void ResetTrophyData() { UnlockedTrophyElements = OptionalList<IndexRange>::Empty(); }
    void UnlockTrophyIndex(uint16_t index) { AddIndex(UnlockedTrophyElements, index); }

    bool operator==(const TrophyRoadInfo&) const = default;
};

} // namespace vexa
