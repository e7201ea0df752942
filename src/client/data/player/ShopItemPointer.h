#pragma once

namespace vexa {

/// Which shop an offer is in: the player's timed store, the coin shop, or the one offer of the pass.
enum class PurchaseType { Standard, Coin, Pass };

/// Names an offer. `PlayerInventory` looks it up.
struct ShopItemPointer {
    vexa::PurchaseType PurchaseType{};
    /// Only for `Standard`.
    int ShopGroupIndex = 0;
    /// Not for `Pass`.
    int ShopItemIndex = 0;

    bool operator==(const ShopItemPointer&) const = default;
};

} // namespace vexa
