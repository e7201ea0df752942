/*
 * Refuses record values that lie outside the game's enumerations and tables by throwing
 * `RecordError`. Most overloads come down to `CheckAtMost`, which compares a value with the last
 * one permitted, while cards named by an item go through `IsCard`. Composite records check their
 * parts one after another, so the first bad part decides the message. A check returns nothing and
 * changes nothing.
 */
#include "shared/RecordChecks.h"

#include "shared/RecordError.h"
#include "shared/records/EntityItemRarity.h"
#include "shared/records/UC.h"

namespace vexa {
namespace {

// The last values of the simulation's enumerations, which a replay stores as plain bytes.
constexpr int TopSide = 1;
// The highest winner value lies one above the highest side, so 2 is accepted as a `WinnerSide` but
// refused as a `PlayerSide`.
constexpr int Tie = 2;
constexpr int LastTimelineEventType = 2;

template <class Value, class Limit>
void CheckAtMost(const std::string& what, Value value, Limit last) {
    // Both sides are cast to int so that bytes, enumerations and plain constants can be compared,
    // and so that the message shows a number.
    if (static_cast<int>(value) > static_cast<int>(last)) {
        throw RecordError("There is no " + what + " " + std::to_string(static_cast<int>(value)));
    }
}

void CheckCard(EIT eit) {
    if (!IsCard(eit)) {
        throw RecordError("There is no card " + ToString(eit));
    }
}

void CheckSkin(EIT eit, int skin) {
    // Comes first because the next line looks up rarity data by this card.
    CheckCard(eit);
    // Skins count from zero: with a `SkinCount` of 3, skins 0 to 2 pass and 3 is refused.
    CheckAtMost(ToString(eit) + " skin", skin, EntityItemTypeToRarityData(eit).SkinCount() - 1);
}

} // namespace

void CheckPossible(EIT eit) {
    CheckAtMost("card", eit, LastCard);
}

void CheckPossible(ProfilePictureId picture) {
    CheckAtMost("portrait", picture, ProfilePictureIdMax);
}

void CheckPossible(CurrencyType currency) {
    CheckAtMost("currency", currency, CurrencyType::FriendPoint);
}

void CheckPossible(MarbleType marble) {
    CheckAtMost("marble", marble, MarbleType::Seasonal);
}

void CheckPossible(MessageType message) {
    CheckAtMost("gift message", message, MessageType::GoodJob);
}

void CheckPossible(StandardShopType shop) {
    CheckAtMost("shop type", shop, StandardShopType::MonthlyDeal);
}

void CheckPossible(const TeamMember& member) {
    // A null member passes without a look at its skin.
    if (!member.IsNull()) {
        CheckSkin(member.EntityItemType, member.Skin);
    }
}

void CheckPossible(const TeamMemberEntry& member) {
    // Reuses the member check, so a null entry passes this step as well; its level is still
    // checked below.
    CheckPossible(TeamMember{member.EntityItemType, member.Skin});
    // The limit is inclusive: a level equal to `UpgradeCount` passes.
    CheckAtMost("level", member.Level, UC::UpgradeCount);
}

void CheckPossible(const TimelineEventEntry& event) {
    CheckAtMost("timeline event", event.TimelineEventType, LastTimelineEventType);
}

void CheckPossible(const MatchReplayEntry& replay) {
    CheckAtMost("side", replay.PlayerSide, TopSide);
    CheckAtMost("match result", replay.WinnerSide, Tie);
}

void CheckPossible(const EntityItemInstance& card) {
    CheckCard(card.EntityItemType);
    CheckAtMost("level", card.Level, UC::UpgradeCount);
    // Points have no upper limit here, but their type is signed, so the lower end needs its own
    // test.
    if (card.LevelPoints < 0) {
        throw RecordError("A card has negative points");
    }
    for (const uint8_t skin : card.Skins) {
        // Depends on the card as well as the number, since the skin count is looked up per card.
        CheckSkin(card.EntityItemType, skin);
    }
}

void CheckPossible(const Content& content) {
    // `ContentId` and `SecondaryId` mean different things for each type, so the type decides which
    // check they get.
    switch (content.Type) {
    case ContentType::NewEntityItem:
    case ContentType::EntityItemPoints: CheckCard(content.EntityItemType()); break;
    case ContentType::Skin: CheckSkin(content.EntityItemType(), content.SecondaryId); break;
    case ContentType::Currency: CheckAtMost("currency", content.ContentId, CurrencyType::FriendPoint); break;
    case ContentType::ProfilePicture: CheckPossible(content.ReadAsProfilePicture()); break;
    case ContentType::Marble:
        CheckAtMost("marble", content.ContentId, MarbleType::Seasonal);
        // For this marble type `SecondaryId` names a card, so it needs a check; for the other
        // marbles it is not examined.
        if (content.ReadAsMarble().Type == MarbleType::PickUp) {
            CheckPossible(static_cast<EIT>(content.SecondaryId));
        }
        break;
    default: break;
    }
}

void CheckPossible(const Cost& cost) {
    CheckPossible(cost.Type);
    // `Inventory::SubtractCurrency` adds the negated price, so a price of -5 would pay the player
    // 5.
    if (cost.Price < 0) {
        throw RecordError("A price is negative");
    }
}

} // namespace vexa
