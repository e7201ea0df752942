#pragma once

#include "shared/records/FlatDate.h"
#include "shared/rewards/Condition.h"
#include "shared/rewards/GiftMailBox.h"

#include <optional>

namespace vexa {

/// A gift for every player who meets its condition.
struct TitleGiftInfo : PlayerGiftInfo {
    vexa::Condition Condition{};

    static constexpr TitleGiftInfo Empty() {
        return {{.MessageType = vexa::MessageType::Sorry}, vexa::Condition::NoPlayers()};
    }

    bool operator==(const TitleGiftInfo&) const = default;
};

/// The gifts that are on offer.
struct TitleGiftData {
    std::optional<FlatDate> LastUpdated{};
    OptionalList<TitleGiftInfo> AvailableGifts{};

    void UpdateLastUpdated(std::chrono::system_clock::time_point time) { LastUpdated = FlatDate::From(time); }

    bool operator==(const TitleGiftData&) const = default;
};

} // namespace vexa
