#pragma once

#include "shared/DataType.h"
#include "shared/records/Content.h"
#include "shared/records/FlatDate.h"
#include "shared/records/IndexRange.h"
#include "shared/records/OptionalList.h"

#include <optional>

namespace vexa {

namespace PassConstants {

/// Pass points from one step of the road to the next.
inline constexpr int PassPointIncrement = 50;

} // namespace PassConstants

/// A reward column of the pass road.
enum class VexaPassCol { Free, Prem };

/// The rewards of one step of the pass road.
struct PassContentHolder {
    Content FreeContent{};
    Content PremiumContent{};

    const Content& GetContent(VexaPassCol column) const {
        return column == VexaPassCol::Free ? FreeContent : PremiumContent;
    }

    bool operator==(const PassContentHolder&) const = default;
};

/// The season's pass road, step by step.
struct TitlePassData {
    OptionalList<PassContentHolder> PassContent = OptionalList<PassContentHolder>::Empty();
    std::optional<FlatDate> LastPassRewardUploadTime{};

    void UpdateUploadTime(std::chrono::system_clock::time_point now) { LastPassRewardUploadTime = FlatDate::From(now); }

    bool operator==(const TitlePassData&) const = default;
};

/// What a player has claimed on the pass road.
struct PassRoadInfo {
    static constexpr auto DataType = vexa::DataType::PassRoadInfo;

    /// The season that this progress belongs to.
    int32_t CurrentPassId = -1;
    /// The season whose premium column was bought.
    int32_t PremiumPassId = -1;
    OptionalList<IndexRange> UnlockedFreeElements{};
    OptionalList<IndexRange> UnlockedPremElements{};

    /// Starts season `id` with nothing claimed.
    void ResetPassData(int id) {
        CurrentPassId = id;
        UnlockedFreeElements = UnlockedPremElements = OptionalList<IndexRange>::Empty();
    }

    void UnlockFreeIndex(uint16_t index) { AddIndex(UnlockedFreeElements, index); }
    void UnlockPremIndex(uint16_t index) { AddIndex(UnlockedPremElements, index); }

    bool operator==(const PassRoadInfo&) const = default;
};

} // namespace vexa
