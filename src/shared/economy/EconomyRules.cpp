/*
 * Turns an action into a deal, which is a refusal or a price, a claim, a reward and crushed
 * marbles, and then carries it out. `Dealer` does the deciding and sees the inventory as const.
 * `Check` and `Apply` both start from the same `DealFor`, so they agree on refusals, and `Apply`
 * alone goes on to change the inventory. As the whole deal is settled before the first change, a
 * refusal needs no undoing.
 */
#include "shared/economy/EconomyRules.h"

#include "shared/TryGetAt.h"
#include "shared/rewards/TrophyRoad.h"

#include <functional>

namespace vexa {
namespace {

using enum DorvoError;

/// What an action takes and gives, worked out before anything is changed.
struct Deal {
    // Stands first so that `{SomeError}` builds a refusal. `Apply` uses no other field once this
    // is set.
    std::optional<DorvoError> Refusal{};
    // Empty where the action costs nothing. It may accompany a refusal, which lets `DealFor` test
    // the funds first.
    std::optional<Cost> Price{};
    /// Marks the offer, gift, step or level as taken.
    std::function<void(Inventory&)> Claim{};
    // Goes into the inventory through `ProcessContent`.
    std::optional<Content> Reward{};
    // Reported to the caller, not added to the inventory.
    std::optional<Content> CrushedMarbles{};
};

/// Finds the deal that an action stands for, or why there is none.
class Dealer {
public:
    // Both are held by reference and must outlive the dealer.
    Dealer(const EconomyRules& rules, const Inventory& inventory) : _rules(rules), _inventory(inventory) {}

    Deal DealFor(const InventoryAction& action) const {
        Deal deal = Lookup(action);
        // Replaces whatever refusal came with the price. A sold-out item at 50 answers
        // `InsufficientFunds` to a player with 20 of its currency, and `ItemAlreadyPurchased` to
        // one with 80.
        if (deal.Price && !_inventory.HasEnoughCurrency(*deal.Price)) return {InsufficientFunds};
        return deal;
    }

private:
    Deal Lookup(const InventoryAction& action) const {
        // The first reader that yields a value decides; an action that none of them can read is
        // refused at the end.
        if (auto at = action.TryReadAsStandardStorePurchase()) return StandardPurchase(at->first, at->second);
        if (auto index = action.TryReadAsCoinStorePurchase()) return CoinPurchase(*index);
        if (action.TryReadAsPremiumPassPurchase()) return PassPurchase();
        if (auto id = action.TryReadAsOpenGift()) return Gift(*id);
        if (auto step = action.TryReadAsUnlockPassRoad()) return PassStep(step->first, step->second);
        if (auto index = action.TryReadAsTrophyRoad()) return TrophyStep(*index);
        if (auto eit = action.TryReadAsUpgradeEntityCard()) return Upgrade(*eit);
        if (auto offer = action.TryReadAsPurchaseAndCrushMarble()) return MarblePurchase(offer->first, offer->second);
        if (auto kind = action.TryReadAsCrushMarbleInStock()) return StockCrush({kind->first, kind->second});
        return {InvalidArgument};
    }

    Deal StandardPurchase(int groupIndex, int itemIndex) const {
        // The indexes come from the action and may be negative or too large, which `TryGetAt`
        // turns into null.
        const auto* group = TryGetAt(_inventory.StandardStore.ShopGroups, groupIndex);
        const auto* item = group ? TryGetAt(group->ShopItems, itemIndex) : nullptr;
        if (!item) return {ShopIndexOutOfRange};
        // With its price, because a player who cannot pay is told that first.
        if (item->PurchasesRemaining == 0) return {ItemAlreadyPurchased, item->Cost};

        // Captures the indexes and not `item`, which points into a const inventory; the claim
        // looks the item up again in the one it may change.
        const auto countDown = [=](Inventory& inventory) {
            inventory.StandardStore.ShopGroups[groupIndex].ShopItems[itemIndex].DecrementRemainingPurchases();
        };
        return {.Price = item->Cost, .Claim = countDown, .Reward = item->Content};
    }

    Deal CoinPurchase(int index) const {
        const ShopItem* item = TryGetAt(_rules.Store.CoinShop, index);
        if (!item) return {ShopIndexOutOfRange};
        // Has no claim, so nothing marks the offer as taken and it can be bought again.
        return {.Price = item->Cost, .Reward = item->Content};
    }

    Deal PassPurchase() const {
        const auto& item = _rules.Store.PassShop;
        // Tested before the offer, so an owner gets this answer even when no pass is on sale.
        if (_inventory.HasPass) return {ItemAlreadyPurchased};
        if (!item) return {ItemIdNotFound};
        return {.Price = item->Cost, .Reward = item->Content};
    }

    Deal Gift(uint32_t id) const {
        const auto& gifts = _inventory.UnopenedGiftInfo;
        const auto gift = std::ranges::find(gifts, id, &PlayerGiftInfo::UniqueGiftNum);
        if (gift == gifts.end()) return {GiftIdDoesNotExistInList};
        // The iterator belongs to the inventory that the dealer was given, so the claim must run
        // on that same object before its gift list changes. The reward is copied into the deal and
        // outlives the erased gift.
        return {.Claim = [gift](Inventory& inventory) { inventory.UnopenedGiftInfo.erase(gift); },
                .Reward = gift->Content};
    }

    Deal PassStep(VexaPassCol column, int index) const {
        const PassContentHolder* step = TryGetAt(_rules.PassRewards, index);
        // An empty list means that there are no rewards to look in at all, which gets a different
        // error from an index past the end.
        if (!step) return {_rules.PassRewards.empty() ? GetTitleFilesError : PassLengthError};
        // Step 0 is open from the start, and step n needs n increments. If an increment were 100,
        // 250 points would open steps 0 to 2, as 250 / 100 is 2.
        if (_rules.PassPoints / PassConstants::PassPointIncrement < index) return {NotEnoughPassPoints};

        if (column == VexaPassCol::Free) return RoadStep(&Inventory::UnlockedFreeElements, index, step->FreeContent);
        // The column is taken from the action, so it may be neither of the two known values.
        if (column != VexaPassCol::Prem) return {InvalidArgument};
        if (!_inventory.HasPass) return {NoPassDetected};
        return RoadStep(&Inventory::UnlockedPremElements, index, step->PremiumContent);
    }

    Deal TrophyStep(int index) const {
        const Content* reward = TryGetAt(_rules.TrophyRewards, index);
        if (!reward) return {_rules.TrophyRewards.empty() ? GetTitleFilesError : InvalidArgument};
        if (_rules.HighestTrophies / TrophyConstants::TrophyPointIncrement < index) return {NotEnoughTrophyPoints};
        return RoadStep(&Inventory::UnlockedTrophyElements, index, *reward);
    }

    // The member pointer lets one function serve the free, premium and trophy lists: it reads the
    // dealer's inventory now and marks the same list when the claim runs.
    Deal RoadStep(std::vector<IndexRange> Inventory::* claimed, int index, const Content& reward) const {
        if (ContainsIndex(_inventory.*claimed, index)) return {AlreadyUnlocked};
        const auto claim = [=](Inventory& inventory) { AddIndex(inventory.*claimed, static_cast<uint16_t>(index)); };
        return {.Claim = claim, .Reward = reward};
    }

    Deal Upgrade(EIT eit) const {
        const EntityItemInstance* card = _inventory.GetEntityItemInstance(eit);
        if (!card) return {TravelerNotFound};
        if (card->IsMaxLevel()) return {AlreadyMaxLevel};
        if (!card->CanLevelUp()) return {InsufficientLevelPoints};

        const auto levelUp = [eit](Inventory& inventory) {
            // Not tested for null, because the card was found above and `Apply` passes the claim
            // the same inventory.
            ++FindEntityItem(inventory.EntityItemInstances, eit)->Level;
        };
        // The price is fixed here, before the claim raises the level.
        return {.Price = Cost{CurrencyType::Coin, card->RequiredCoins()}, .Claim = levelUp};
    }

    Deal MarblePurchase(int index, MarblePurchaseCount count) const {
        const MarbleShopItem* offer = TryGetAt(_rules.Store.MarbleShop, index);
        if (!offer) return {MarbleShopIndexOutOfRange};
        // Stops an unknown count before it reaches `GetCost` and `MarbleItem`.
        if (count != MarblePurchaseCount::Single && count != MarblePurchaseCount::Multi) return {InvalidArgument};
        return {.Price = offer->GetCost(count), .CrushedMarbles = offer->MarbleItem(count).Content};
    }

    Deal StockCrush(MarblePointer kind) const {
        const auto index = _inventory.FindMarbleStock(kind);
        if (!index) return {MarbleNotFoundInStock};
        const Content& marbles = _inventory.MarbleStock[*index];
        if (marbles.Count <= 0) return {NotEnoughMarbles};
        // Takes the whole pile, not one marble. `marbles` is copied into the deal, so the outcome
        // can still report it after the removal.
        return {.Claim = [kind](Inventory& inventory) { inventory.TryRemoveMarbleFromStock(kind); },
                .CrushedMarbles = marbles};
    }

    const EconomyRules& _rules;
    const Inventory& _inventory;
};

} // namespace

ActionOutcome EconomyRules::Check(const Inventory& inventory, const InventoryAction& action) const {
    const Deal deal = Dealer(*this, inventory).DealFor(action);
    // Price, claim and reward are dropped here, so a check leaves no trace.
    return {deal.Refusal, deal.CrushedMarbles};
}

ActionOutcome EconomyRules::Apply(Inventory& inventory, const InventoryAction& action) const {
    const Deal deal = Dealer(*this, inventory).DealFor(action);
    if (deal.Refusal) return {deal.Refusal};

    // Funds were tested in `DealFor`; the subtraction itself does not look at the balance.
    if (deal.Price) inventory.SubtractCurrency(*deal.Price);
    if (deal.Claim) deal.Claim(inventory);
    if (deal.Reward) inventory.ProcessContent(*deal.Reward);
    return {.CrushedMarbles = deal.CrushedMarbles};
}

} // namespace vexa
