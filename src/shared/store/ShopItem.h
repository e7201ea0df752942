#pragma once

#include "shared/records/Content.h"
#include "shared/records/Cost.h"

namespace vexa {

/// An offer: what it gives and what it costs.
struct ShopItem {
    vexa::Content Content{};
    vexa::Cost Cost{};

    static constexpr ShopItem Empty() { return {}; }

    /// Unlike `==`, this overlooks the secondary id, so all pick-up marbles of one price count as the same offer.
    bool IsEqualTo(const ShopItem& right) const {
        return Content.Type == right.Content.Type && Content.ContentId == right.Content.ContentId &&
               Content.Count == right.Content.Count && Cost == right.Cost;
    }

    bool operator==(const ShopItem&) const = default;
};

/// An offer that can be bought only so many times.
struct PurchasableShopItem : ShopItem {
    uint8_t PurchasesRemaining = 0;

    void DecrementRemainingPurchases() {
        if (PurchasesRemaining > 0) {
            --PurchasesRemaining;
        }
    }

    bool operator==(const PurchasableShopItem&) const = default;
};

} // namespace vexa
