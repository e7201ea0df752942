/*
 * Answers whether the player may buy, crush, open, unlock or upgrade something, and carries it
 * out. Such a request becomes an `InventoryAction`: questions put it to `Check`, which leaves the
 * inventory alone, while deeds put it to `Perform`, which applies it here and then hands its state
 * to the `InventoryActionManager`. Standard shop items are looked up in the player's own
 * `StandardStore`; coin items, the pass and marble offers come from the title's store.
 */
#include "client/data/player/PlayerInventory.h"

#include "client/data/player/PlayerProfile.h"
#include "client/data/saves/InventoryActionManager.h"
#include "client/data/title/TitleDataManager.h"
#include "core/Errors.h"
#include "core/GameLog.h"
#include "shared/TryGetAt.h"
#include "shared/economy/EconomyRules.h"
#include "shared/records/EnumName.h"

namespace vexa {
namespace {

constexpr std::string_view PurchaseTypeNames[] = {"Standard", "Coin", "Pass"};

// The coin shop is a flat list, so its group index is ignored, and the pass needs no index at all.
InventoryAction PurchaseOf(ShopItemPointer pointer) {
    switch (pointer.PurchaseType) {
    case PurchaseType::Standard:
        return InventoryAction::StandardStorePurchase(pointer.ShopGroupIndex, pointer.ShopItemIndex);
    case PurchaseType::Coin: return InventoryAction::CoinStorePurchase(pointer.ShopItemIndex);
    case PurchaseType::Pass: return InventoryAction::PremiumPassPurchase();
    }
    throw ArgumentOutOfRange("PurchaseType");
}

InventoryAction StockCrushOf(MarblePointer pointer) {
    return InventoryAction::CrushMarbleInStock(pointer.MarbleType, pointer.SecondaryId);
}

// Copies only the `ShopItem` part, so a standard item loses what `PurchasableShopItem` adds. A
// null pointer, from an item that was not found, becomes `nullopt`.
std::optional<ShopItem> CopyOf(const ShopItem* item) {
    return item ? std::optional(*item) : std::nullopt;
}

} // namespace

// The subscription brings in the contents of crushes that are opened late, outside any call made
// here. Its handler captures `this`, so the inventory has to stay at its address while
// `_lateCrushes` lives.
PlayerInventory::PlayerInventory(const PlayerProfile& profile, const TitleDataManager& title,
                                 InventoryActionManager& actions)
    : _profile(profile),
      _title(title),
      _actions(actions),
      _lateCrushes(actions.LateCrushOpened.Subscribe(
          [this](std::span<const Content> contents) { ProcessSuccessfulMarbleOpen(contents); })) {}

// Built anew for each call, so that the rules are given the pass points and highest trophies of
// that moment.
EconomyRules PlayerInventory::Rules() const {
    return {_title.TitleStore, _title.PassRewards, _title.TrophyRewards, _profile.PassPoints, _profile.HighestTrophies};
}

LoadResult<> PlayerInventory::Check(const InventoryAction& action) const {
    return Rules().Check(*this, action).Refusal;
}

template <class State>
LoadResult<State> PlayerInventory::Perform(const InventoryAction& action) {
    // `Apply` works on this inventory itself, without waiting for the backend. A refusal returns
    // here, before a state exists, so the manager is never handed an action that the rules turned
    // down.
    if (const auto refusal = Rules().Apply(*this, action).Refusal) return *refusal;
    const State state{action};
    _actions.AddActionState(state);
    return state;
}

// The pointer stays valid only as long as `StandardStore` is not changed, so callers copy the item
// or read it at once. An unknown group gives null without looking at the item index.
const PurchasableShopItem* PlayerInventory::FindStandardItem(ShopItemPointer pointer) const {
    const StandardShopGroup* group = TryGetAt(StandardStore.ShopGroups, pointer.ShopGroupIndex);
    return group ? TryGetAt(group->ShopItems, pointer.ShopItemIndex) : nullptr;
}

// The position in the title's marble shop is what a purchase action names. Type and secondary id
// must both match, and if two offers are the same marble, the first one wins.
std::optional<int> PlayerInventory::FindMarbleShop(MarblePointer pointer) const {
    const auto& offers = _title.TitleStore.MarbleShop;
    for (int index = 0; index < std::ssize(offers); ++index) {
        if (MarblePointer{offers[index].MarbleType, offers[index].SecondaryId} == pointer) return index;
    }
    return std::nullopt;
}

std::optional<ShopItem> PlayerInventory::GetShopItem(ShopItemPointer pointer) const {
    switch (pointer.PurchaseType) {
    case PurchaseType::Standard: return CopyOf(FindStandardItem(pointer));
    case PurchaseType::Coin: return CopyOf(TryGetAt(_title.TitleStore.CoinShop, pointer.ShopItemIndex));
    case PurchaseType::Pass: return _title.TitleStore.PassShop;
    }
    throw ArgumentOutOfRange("PurchaseType");
}

// Only a standard item can be sold out: with 1 purchase remaining this is false, with 0 it is
// true. Coin items, the pass and pointers to no item give false.
bool PlayerInventory::IsPurchased(ShopItemPointer pointer) const {
    const auto* item = pointer.PurchaseType == PurchaseType::Standard ? FindStandardItem(pointer) : nullptr;
    return item && item->PurchasesRemaining == 0;
}

// Takes a position in the title's marble shop, such as `FindMarbleShop` gives; `at` throws for one
// outside it.
const MarbleShopItem& PlayerInventory::GetMarbleShopItem(int index) const {
    return _title.TitleStore.MarbleShop.at(index);
}

std::optional<MarbleShopItem> PlayerInventory::TryGetMarbleShop(MarblePointer pointer) const {
    const auto index = FindMarbleShop(pointer);
    return index ? std::optional(GetMarbleShopItem(*index)) : std::nullopt;
}

std::optional<Content> PlayerInventory::TryGetMarbleStock(MarblePointer pointer) const {
    const auto index = FindMarbleStock(pointer);
    return index ? std::optional(MarbleStock[*index]) : std::nullopt;
}

LoadResult<> PlayerInventory::IsItemPurchasable(ShopItemPointer pointer) const {
    return Check(PurchaseOf(pointer));
}

LoadResult<> PlayerInventory::TryPurchaseShopItem(ShopItemPointer pointer) {
    // Checked first so that the log names only purchases that the rules allow; `Perform` then
    // judges the action again as it applies it.
    if (const auto check = IsItemPurchasable(pointer); check.IsError()) return check;
    GameLog::Info("Purchasing {}", EnumName(pointer.PurchaseType, PurchaseTypeNames));
    return Perform<InventoryActionState>(PurchaseOf(pointer));
}

LoadResult<> PlayerInventory::IsMarblePurchasable(MarblePointer pointer, MarblePurchaseCount count) const {
    const auto index = FindMarbleShop(pointer);
    // A marble without an offer has no index to build an action from, so it gets its own error
    // before the rules are asked.
    if (!index) return DorvoError::MarbleItemNotFoundInShop;
    return Check(InventoryAction::PurchaseAndCrushMarble(*index, count));
}

LoadResult<CrushInventoryActionState> PlayerInventory::PurchaseAndCrushMarble(MarblePointer pointer,
                                                                              MarblePurchaseCount count) {
    // Looked up again rather than taken from an earlier `IsMarblePurchasable`, so the index fits
    // the shop as it is now.
    const auto index = FindMarbleShop(pointer);
    if (!index) return DorvoError::MarbleItemNotFoundInShop;
    return Perform<CrushInventoryActionState>(InventoryAction::PurchaseAndCrushMarble(*index, count));
}

LoadResult<> PlayerInventory::IsMarbleStockCrushable(MarblePointer pointer) const {
    return Check(StockCrushOf(pointer));
}

LoadResult<CrushInventoryActionState> PlayerInventory::CrushMarbleInStock(MarblePointer pointer) {
    return Perform<CrushInventoryActionState>(StockCrushOf(pointer));
}

// No separate check is needed: a refusal by the rules comes back from `Perform` as the error.
LoadResult<> PlayerInventory::TryOpenGift(uint32_t id) {
    return Perform<InventoryActionState>(InventoryAction::OpenGift(id));
}

LoadResult<InventoryActionState> PlayerInventory::TryUnlockPassRoad(VexaPassCol column, int index) {
    return Perform<InventoryActionState>(InventoryAction::UnlockPassRoad(column, index));
}

LoadResult<InventoryActionState> PlayerInventory::TryUnlockTrophyRoad(int index) {
    return Perform<InventoryActionState>(InventoryAction::UnlockTrophyRoad(index));
}

LoadResult<EntityItemInstance> PlayerInventory::IsEntityUpgradable(EIT eit) const {
    if (const auto check = Check(InventoryAction::UpgradeEntityCard(eit)); check.IsError()) return check;
    // Dereferenced only once the check has passed, so the upgrade rule has to refuse an `eit` that
    // has no instance. Nothing has been applied yet: this is the card before its upgrade.
    return *GetEntityItemInstance(eit);
}

LoadResult<> PlayerInventory::TryUpgradeEntity(EIT eit) {
    if (auto check = IsEntityUpgradable(eit); check.IsError()) return check;
    GameLog::Info("Processing Entity Upgrade. EntityItemInstance Type: {}", ToString(eit));
    return Perform<InventoryActionState>(InventoryAction::UpgradeEntityCard(eit));
}

} // namespace vexa
