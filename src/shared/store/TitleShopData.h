#pragma once

#include "shared/records/OptionalList.h"
#include "shared/store/MarbleShopItem.h"

#include <optional>

namespace vexa {

/// The offers that are the same for every player.
struct TitleShopData {
    OptionalList<MarbleShopItem> MarbleShop{};
    OptionalList<ShopItem> CoinShop{};
    /// The premium pass of the current season.
    std::optional<ShopItem> PassShop{};

    bool operator==(const TitleShopData&) const = default;
};

using TitleStore = TitleShopData;

} // namespace vexa
