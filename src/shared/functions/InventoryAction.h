#pragma once

#include "shared/rewards/PassRoad.h"
#include "shared/store/MarbleShopItem.h"

#include <optional>

namespace vexa {

enum class InventoryActionType : int32_t {
    StandardStorePurchase = 0,
    PurchasePremiumPass = 1,
    CoinStorePurchase = 3,
    OpenGift = 5,
    UnlockPassRoad = 6,
    UnlockTrophyRoad = 7,
    UpgradeEntityCard = 8,
    PurchaseAndCrushMarble = 9,
    CrushMarbleInStock = 10,
};

/// One thing that a player did in the economy. The client applies it at once; the backend replays it later.
struct InventoryAction {
    InventoryActionType Type{};
    int32_t Val0 = 0;
    int32_t Val1 = 0;
    uint32_t Val2 = 0;

    static InventoryAction StandardStorePurchase(int groupIndex, int shopIndex);
    static InventoryAction PremiumPassPurchase();
    static InventoryAction CoinStorePurchase(int shopIndex);
    static InventoryAction OpenGift(uint32_t id);
    static InventoryAction UnlockPassRoad(VexaPassCol column, int index);
    static InventoryAction UnlockTrophyRoad(int index);
    static InventoryAction UpgradeEntityCard(EIT eit);
    static InventoryAction PurchaseAndCrushMarble(int index, MarblePurchaseCount count);
    static InventoryAction CrushMarbleInStock(MarbleType marbleType, int secondaryId);

    // Each reader gives its builder's arguments, or nothing for an action of another type.
    std::optional<std::pair<int, int>> TryReadAsStandardStorePurchase() const;
    bool TryReadAsPremiumPassPurchase() const;
    std::optional<int> TryReadAsCoinStorePurchase() const;
    std::optional<uint32_t> TryReadAsOpenGift() const;
    std::optional<std::pair<VexaPassCol, int>> TryReadAsUnlockPassRoad() const;
    std::optional<int> TryReadAsTrophyRoad() const;
    std::optional<EIT> TryReadAsUpgradeEntityCard() const;
    std::optional<std::pair<int, MarblePurchaseCount>> TryReadAsPurchaseAndCrushMarble() const;
    std::optional<std::pair<MarbleType, int>> TryReadAsCrushMarbleInStock() const;

    /// True for the two actions whose outcome only the backend can decide.
    bool IsCrush() const;

    bool operator==(const InventoryAction&) const = default;
};

} // namespace vexa
