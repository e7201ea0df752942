#pragma once

#include "shared/DataType.h"
#include "shared/records/FlatDate.h"
#include "shared/records/OptionalList.h"
#include "shared/store/ShopItem.h"

#include <optional>

namespace vexa {

enum class StandardShopType : uint8_t { DailyDeal, WeeklyDeal, MonthlyDeal };

/// Offers that expire together.
struct StandardShopGroup {
    OptionalList<PurchasableShopItem> ShopItems{};
    StandardShopType ShopType = StandardShopType::DailyDeal;
    std::optional<FlatDate> ExpirationTime{};

    /// Throws std::out_of_range when the expiry was never set.
    std::chrono::sys_seconds ExpirationDateTime() const { return ExpirationTime.value_or(FlatDate{}).DateTime(); }

    /// A group is still open at the instant of its expiry.
    bool IsExpired(std::chrono::system_clock::time_point now) const {
        return std::chrono::ceil<std::chrono::seconds>(now) > ExpirationDateTime();
    }

    bool operator==(const StandardShopGroup&) const = default;
};

/// A player's own timed offers.
struct StandardStore {
    static constexpr auto DataType = vexa::DataType::StandardStore;

    OptionalList<StandardShopGroup> ShopGroups = OptionalList<StandardShopGroup>::Empty();

    bool operator==(const StandardStore&) const = default;
};

} // namespace vexa
