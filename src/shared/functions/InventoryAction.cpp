/*
 * Packs the arguments of each kind of action into the same few number fields, and unpacks them
 * again. The type alone says what the numbers mean, so a builder and its reader must agree on
 * which field holds what. Readers check the type but not the range of the numbers.
 */
#include "shared/functions/InventoryAction.h"

namespace vexa {
namespace {

using Kind = InventoryActionType;

// The value is built before the condition is looked at, so a reader's casts also run for actions
// of other types and the result is dropped.
template <class T>
std::optional<T> OnlyIf(bool condition, T value) {
    return condition ? std::optional(value) : std::nullopt;
}

} // namespace

InventoryAction InventoryAction::StandardStorePurchase(int groupIndex, int shopIndex) {
    // Group 2 and shop index 5 become Val0 = 2 and Val1 = 5, with Val2 left at 0.
    return {Kind::StandardStorePurchase, groupIndex, shopIndex};
}

InventoryAction InventoryAction::PremiumPassPurchase() {
    return {Kind::PurchasePremiumPass};
}

InventoryAction InventoryAction::CoinStorePurchase(int shopIndex) {
    // The single argument fills both fields although the reader uses only Val0. Equality compares
    // both, so an action built by hand with only Val0 set would differ from this one.
    return {Kind::CoinStorePurchase, shopIndex, shopIndex};
}

InventoryAction InventoryAction::OpenGift(uint32_t id) {
    // The id goes into the unsigned field, where ids above 2147483647 fit as well. Val0 and Val1
    // stay 0.
    return {.Type = Kind::OpenGift, .Val2 = id};
}

InventoryAction InventoryAction::UnlockPassRoad(VexaPassCol column, int index) {
    return {Kind::UnlockPassRoad, static_cast<int>(column), index};
}

InventoryAction InventoryAction::UnlockTrophyRoad(int index) {
    return {Kind::UnlockTrophyRoad, index, index};
}

InventoryAction InventoryAction::UpgradeEntityCard(EIT eit) {
    return {Kind::UpgradeEntityCard, static_cast<int>(eit), static_cast<int>(eit)};
}

InventoryAction InventoryAction::PurchaseAndCrushMarble(int index, MarblePurchaseCount count) {
    return {Kind::PurchaseAndCrushMarble, index, static_cast<int>(count)};
}

InventoryAction InventoryAction::CrushMarbleInStock(MarbleType marbleType, int secondaryId) {
    return {Kind::CrushMarbleInStock, static_cast<int>(marbleType), secondaryId};
}

// This type is number 0, so a default-constructed action also reads as a purchase, of group 0 and
// index 0.
std::optional<std::pair<int, int>> InventoryAction::TryReadAsStandardStorePurchase() const {
    return OnlyIf(Type == Kind::StandardStorePurchase, std::pair(Val0, Val1));
}

bool InventoryAction::TryReadAsPremiumPassPurchase() const {
    return Type == Kind::PurchasePremiumPass;
}

std::optional<int> InventoryAction::TryReadAsCoinStorePurchase() const {
    return OnlyIf(Type == Kind::CoinStorePurchase, Val0);
}

std::optional<uint32_t> InventoryAction::TryReadAsOpenGift() const {
    return OnlyIf(Type == Kind::OpenGift, Val2);
}

std::optional<std::pair<VexaPassCol, int>> InventoryAction::TryReadAsUnlockPassRoad() const {
    return OnlyIf(Type == Kind::UnlockPassRoad, std::pair(static_cast<VexaPassCol>(Val0), Val1));
}

std::optional<int> InventoryAction::TryReadAsTrophyRoad() const {
    return OnlyIf(Type == Kind::UnlockTrophyRoad, Val0);
}

std::optional<EIT> InventoryAction::TryReadAsUpgradeEntityCard() const {
    return OnlyIf(Type == Kind::UpgradeEntityCard, static_cast<EIT>(Val0));
}

std::optional<std::pair<int, MarblePurchaseCount>> InventoryAction::TryReadAsPurchaseAndCrushMarble() const {
    return OnlyIf(Type == Kind::PurchaseAndCrushMarble, std::pair(Val0, static_cast<MarblePurchaseCount>(Val1)));
}

std::optional<std::pair<MarbleType, int>> InventoryAction::TryReadAsCrushMarbleInStock() const {
    return OnlyIf(Type == Kind::CrushMarbleInStock, std::pair(static_cast<MarbleType>(Val0), Val1));
}

bool InventoryAction::IsCrush() const {
    return Type == Kind::PurchaseAndCrushMarble || Type == Kind::CrushMarbleInStock;
}

} // namespace vexa
