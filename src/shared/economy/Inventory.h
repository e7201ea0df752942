#pragma once

#include "shared/economy/MarblePointer.h"
#include "shared/records/EntityItemInstance.h"
#include "shared/records/IndexRange.h"
#include "shared/rewards/GiftMailBox.h"
#include "shared/store/StandardStore.h"

namespace vexa {

struct FlatGetDataResult;

/// Everything that a player owns and has claimed.
struct Inventory {
    /// One more than there are currencies: the stored list has a spare place.
    static constexpr size_t VirtualCurrencyCount = 4;

    bool HasPass = false;
    std::vector<EntityItemInstance> EntityItemInstances{};
    std::vector<ProfilePictureId> ProfilePictureIds{};
    /// Indexed by `CurrencyType`.
    std::vector<int32_t> VirtualCurrencies = std::vector<int32_t>(VirtualCurrencyCount);
    vexa::StandardStore StandardStore{};
    std::vector<Content> MarbleStock{};
    std::vector<PlayerGiftInfo> UnopenedGiftInfo{};
    std::vector<IndexRange> UnlockedFreeElements{};
    std::vector<IndexRange> UnlockedPremElements{};
    std::vector<IndexRange> UnlockedTrophyElements{};

    /// Takes the inventory's part of the login data. Balances that are missing from it are 0.
    void InitializeData(const FlatGetDataResult& data);
    /// The other way: replaces that part of `data`.
    void WriteTo(FlatGetDataResult& data) const;

    /// The owned card, or null. The pointer lasts until the player gains a card.
    const EntityItemInstance* GetEntityItemInstance(EIT eit) const { return FindEntityItem(EntityItemInstances, eit); }
    bool OwnsProfilePicture(ProfilePictureId picture) const;

    int Balance(CurrencyType currency) const { return VirtualCurrencies.at(static_cast<size_t>(currency)); }
    bool HasEnoughCurrency(Cost cost) const { return Balance(cost.Type) >= cost.Price; }
    /// Does not check the balance.
    void SubtractCurrency(Cost cost);
    bool TrySubtractCurrency(Cost cost);
    void ProcessCoinDelta(int amount);

    /// Where in `MarbleStock` the marbles of this kind are.
    std::optional<int> FindMarbleStock(MarblePointer kind) const;
    /// Removes every marble of the kind.
    bool TryRemoveMarbleFromStock(MarblePointer kind);

    /// Grants a reward. Points and skins for a card that is not owned are lost.
    void ProcessContent(const Content& content);
    /// Grants what a crush gave, in order.
    void ProcessSuccessfulMarbleOpen(std::span<const Content> contents);

    bool operator==(const Inventory&) const = default;
};

} // namespace vexa
