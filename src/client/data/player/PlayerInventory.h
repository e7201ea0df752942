#pragma once

#include "client/data/player/ShopItemPointer.h"
#include "client/data/saves/InventoryActionState.h"
#include "core/Subscription.h"
#include "shared/economy/Inventory.h"

namespace vexa {

class InventoryActionManager;
class PlayerProfile;
class TitleDataManager;
struct EconomyRules;

/// What the signed-in player owns (see `Inventory`), and what they can do with it. An action that succeeds is final at
/// once and is queued for the backend; one that fails changes nothing. Each `Is…` tells how its action would end.
class PlayerInventory : public Inventory {
public:
    PlayerInventory(const PlayerProfile& profile, const TitleDataManager& title, InventoryActionManager& actions);

    // Lookups. A pointer that names nothing gives nothing; an index that names nothing throws.
    std::optional<ShopItem> GetShopItem(ShopItemPointer pointer) const;
    /// True for a timed offer that is sold out.
    bool IsPurchased(ShopItemPointer pointer) const;
    const StandardShopGroup& GetStandardShopGroup(int index) const { return StandardStore.ShopGroups.at(index); }
    const MarbleShopItem& GetMarbleShopItem(int index) const;
    std::optional<MarbleShopItem> TryGetMarbleShop(MarblePointer pointer) const;
    std::optional<Content> TryGetMarbleStock(MarblePointer pointer) const;

    LoadResult<> IsItemPurchasable(ShopItemPointer pointer) const;
    LoadResult<> TryPurchaseShopItem(ShopItemPointer pointer);

    // A crush is sent at once. Await the state's `CrushResultTask`, and pass what it yields to
    // `ProcessSuccessfulMarbleOpen`.
    LoadResult<> IsMarblePurchasable(MarblePointer pointer, MarblePurchaseCount count) const;
    LoadResult<CrushInventoryActionState> PurchaseAndCrushMarble(MarblePointer pointer, MarblePurchaseCount count);
    LoadResult<> IsMarbleStockCrushable(MarblePointer pointer) const;
    /// Crushes every marble of the kind.
    LoadResult<CrushInventoryActionState> CrushMarbleInStock(MarblePointer pointer);

    LoadResult<> TryOpenGift(uint32_t id);
    LoadResult<InventoryActionState> TryUnlockPassRoad(VexaPassCol column, int index);
    LoadResult<InventoryActionState> TryUnlockTrophyRoad(int index);

    /// Yields the card as it is before the upgrade.
    LoadResult<EntityItemInstance> IsEntityUpgradable(EIT eit) const;
    LoadResult<> TryUpgradeEntity(EIT eit);

private:
    EconomyRules Rules() const;
    LoadResult<> Check(const InventoryAction& action) const;
    template <class State>
    LoadResult<State> Perform(const InventoryAction& action);

    const PurchasableShopItem* FindStandardItem(ShopItemPointer pointer) const;
    std::optional<int> FindMarbleShop(MarblePointer pointer) const;

    const PlayerProfile& _profile;
    const TitleDataManager& _title;
    InventoryActionManager& _actions;
    Subscription _lateCrushes;
};

} // namespace vexa
