/*
 * Turns one stored marble offer into the two shop items it stands for, single and multi.
 * `MarbleItem` builds either from a `MarblePurchaseCount`, which picks the count and the price
 * together. `Contains` rebuilds both to recognise an item.
 */
#pragma once

#include "shared/store/ShopItem.h"

namespace vexa {

enum class MarblePurchaseCount { Single, Multi };

/// The offer of one kind of marble, singly or by the handful.
struct MarbleShopItem {
    static constexpr int SinglePurchaseCount = 1;
    static constexpr int MultiPurchaseCount = 11;

    vexa::MarbleType MarbleType{};
    /// For a pick-up marble, the featured card.
    uint16_t SecondaryId = 0;
    vexa::CurrencyType CurrencyType{};
    uint16_t SingleCost = 0;
    uint16_t MultiCost = 0;

    static constexpr MarbleShopItem Empty() { return {.MarbleType = vexa::MarbleType::Special}; }

    static constexpr int GetPurchaseCount(MarblePurchaseCount count) {
        return count == MarblePurchaseCount::Single ? SinglePurchaseCount : MultiPurchaseCount;
    }

    // The cost is for the whole purchase and is not multiplied by the count: with `SingleCost` 10
    // and `MultiCost` 100, the offers are 1 marble for 10 and 11 for 100.
    Cost GetCost(MarblePurchaseCount count) const {
        return {CurrencyType, count == MarblePurchaseCount::Single ? SingleCost : MultiCost};
    }

    ShopItem MarbleItem(MarblePurchaseCount count) const {
        return {Content::Marble(MarbleType, SecondaryId, GetPurchaseCount(count)), GetCost(count)};
    }

    ShopItem SingleMarbleItem() const { return MarbleItem(MarblePurchaseCount::Single); }
    ShopItem MultiMarbleItem() const { return MarbleItem(MarblePurchaseCount::Multi); }

    bool Contains(const ShopItem& item) const {
        return SingleMarbleItem().IsEqualTo(item) || MultiMarbleItem().IsEqualTo(item);
    }

    bool operator==(const MarbleShopItem&) const = default;
};

} // namespace vexa
