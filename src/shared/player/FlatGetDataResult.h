#pragma once

#include "shared/records/IndexRange.h"
#include "shared/records/Team.h"
#include "shared/rewards/GiftMailBox.h"
#include "shared/store/MarbleShopItem.h"
#include "shared/store/StandardStore.h"

#include <optional>
#include <string>

namespace vexa {

/// Everything that the client needs to know at login.
struct FlatGetDataResult {
    OptionalList<EntityItemInstance> EntityItems{};
    /// Indexed by `CurrencyType`.
    OptionalList<int32_t> Currencies{};
    int32_t CurrentTrophies = 0;
    int32_t HighestTrophies = 0;
    int32_t PassPoints = 0;
    bool PassPurchased = false;
    int32_t ExperiencePoints = 0;
    uint32_t TotalWins = 0;
    std::optional<std::string> DisplayName{};
    OptionalList<vexa::ProfilePictureId> ProfilePictureIds{};
    vexa::ProfilePictureId ProfilePictureId{};
    OptionalList<IndexRange> UnlockedFreePassElements{};
    OptionalList<IndexRange> UnlockedPremPassElements{};
    OptionalList<Team> Teams{};
    uint8_t TeamIndex = 0;
    std::optional<vexa::StandardStore> StandardStore{};
    OptionalList<MarbleShopItem> MarbleShop{};
    OptionalList<ShopItem> CoinShop{};
    std::optional<ShopItem> PassShop{};
    OptionalList<Content> Marbles{};
    OptionalList<IndexRange> UnlockedTrophyElements{};
    /// Entity ids.
    OptionalList<std::string> Friends{};
    /// The entity ids of those who asked to be friends.
    OptionalList<std::string> Invitations{};
    EIT FavoriteEntityItem = EIT::Null;
    uint16_t EntityCount = 0;
    OptionalList<PlayerGiftInfo> UnopenedGiftData{};
    std::optional<FlatDate> LastPassRewardUploadTime{};
    std::optional<FlatDate> LastTrophyRewardUploadTime{};
    /// The matchmaking ticket that the player is in, and the address of its match server.
    std::optional<std::string> TicketId{};
    std::optional<std::string> Assignment{};
    /// The player has played all three tutorial matches. Kept with the player, so that a device that lost its own
    /// note of it does not send them through it again.
    bool TutorialFinished = false;
    /// How many matches that the player had come to have ended for nothing while they were away, and how many of
    /// those they have been told of.
    int32_t MatchesEndedForNothing = 0;
    int32_t ToldMatchesEndedForNothing = 0;

    bool operator==(const FlatGetDataResult&) const = default;
};

} // namespace vexa
