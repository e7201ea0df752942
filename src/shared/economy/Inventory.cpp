/*
 * Holds what a player owns and changes it in memory. `InitializeData` fills it from a backend
 * result and `WriteTo` puts the same fields back. Gains arrive through `ProcessContent`, which
 * picks a helper by content type, and balances, points and marble counts are changed with
 * `SaturatingAdd`. Marbles are kept as one list of piles, found by kind.
 */
#include "shared/economy/Inventory.h"

#include "core/GameLog.h"
#include "shared/economy/SaturatingAdd.h"
#include "shared/player/FlatGetDataResult.h"

namespace vexa {
namespace {

void AddCurrency(Inventory& inventory, CurrencyType currency, int64_t amount) {
    // `at` throws for a currency beyond the list. A negative amount takes away.
    SaturatingAdd(inventory.VirtualCurrencies.at(static_cast<size_t>(currency)), amount);
}

std::optional<int> FindMarbles(std::span<const Content> stock, MarblePointer kind, std::string_view strayWarning) {
    for (int index = 0; index < std::ssize(stock); ++index) {
        // Stray content is logged and skipped, and the search goes on. The type is tested first so
        // that `MarblePointer::Of` sees marbles alone.
        if (stock[index].Type != ContentType::Marble) {
            GameLog::Warning("{}", strayWarning);
        } else if (MarblePointer::Of(stock[index]) == kind) {
            return index;
        }
    }
    return std::nullopt;
}

void AddMarbles(Inventory& inventory, const Content& marbles) {
    // Adds to an existing pile, since the search returns the first match and would not reach a
    // second pile of the same kind.
    if (const auto index = inventory.FindMarbleStock(MarblePointer::Of(marbles))) {
        SaturatingAdd(inventory.MarbleStock[*index].Count, marbles.Count);
    } else {
        inventory.MarbleStock.push_back(marbles);
    }
}

void AddPoints(Inventory& inventory, Content::AsPoints points) {
    // Points for a card that the player does not own are dropped without a log line.
    if (auto* card = FindEntityItem(inventory.EntityItemInstances, points.EntityItemType)) {
        SaturatingAdd(card->LevelPoints, points.Count);
    }
}

void AddSkin(Inventory& inventory, Content::AsSkin skin) {
    if (auto* card = FindEntityItem(inventory.EntityItemInstances, skin.EntityItemType)) {
        card->Skins.push_back(static_cast<uint8_t>(skin.Skin));
    } else {
        GameLog::Error("Error. Received skin but the traveler is not in inventory");
    }
}

} // namespace

void Inventory::InitializeData(const FlatGetDataResult& data) {
    HasPass = data.PassPurchased;
    EntityItemInstances = data.EntityItems;
    ProfilePictureIds = data.ProfilePictureIds;
    VirtualCurrencies = data.Currencies;
    // Missing data becomes an empty store. The type needs `vexa::` because the member of the same
    // name hides it.
    StandardStore = data.StandardStore.value_or(vexa::StandardStore{});
    MarbleStock = data.Marbles;
    UnopenedGiftInfo = data.UnopenedGiftData;
    UnlockedFreeElements = data.UnlockedFreePassElements;
    UnlockedPremElements = data.UnlockedPremPassElements;
    UnlockedTrophyElements = data.UnlockedTrophyElements;

    // Currencies are used as indexes into this list, so its length is forced to fit: surplus
    // entries are cut and missing ones start at zero.
    if (VirtualCurrencies.size() != VirtualCurrencyCount) {
        GameLog::Error("Virtual Currency count is not 4. It is: {0}", VirtualCurrencies.size());
        VirtualCurrencies.resize(VirtualCurrencyCount);
    }
}

// Mirrors `InitializeData` field by field, so a new field belongs in both or it is lost on the way
// through.
void Inventory::WriteTo(FlatGetDataResult& data) const {
    data.PassPurchased = HasPass;
    data.EntityItems = EntityItemInstances;
    data.ProfilePictureIds = ProfilePictureIds;
    data.Currencies = VirtualCurrencies;
    data.StandardStore = StandardStore;
    data.Marbles = MarbleStock;
    data.UnopenedGiftData = UnopenedGiftInfo;
    data.UnlockedFreePassElements = UnlockedFreeElements;
    data.UnlockedPremPassElements = UnlockedPremElements;
    data.UnlockedTrophyElements = UnlockedTrophyElements;
}

bool Inventory::OwnsProfilePicture(ProfilePictureId picture) const {
    return std::ranges::find(ProfilePictureIds, picture) != ProfilePictureIds.end();
}

void Inventory::SubtractCurrency(Cost cost) {
    // Widened before the minus sign, because the negated lowest int does not fit an int. The
    // balance is not tested here; `TrySubtractCurrency` does that first.
    AddCurrency(*this, cost.Type, -int64_t{cost.Price});
}

bool Inventory::TrySubtractCurrency(Cost cost) {
    if (!HasEnoughCurrency(cost)) return false;
    SubtractCurrency(cost);
    return true;
}

void Inventory::ProcessCoinDelta(int amount) {
    AddCurrency(*this, CurrencyType::Coin, amount);
}

std::optional<int> Inventory::FindMarbleStock(MarblePointer kind) const {
    return FindMarbles(MarbleStock, kind, "Content is not a marble");
}

bool Inventory::TryRemoveMarbleFromStock(MarblePointer kind) {
    const auto index = FindMarbles(MarbleStock, kind, "Content type is not marble");
    // Removes the whole entry, whatever its count, and shifts later piles down, so an index found
    // earlier no longer holds.
    if (index) MarbleStock.erase(MarbleStock.begin() + *index);
    return index.has_value();
}

void Inventory::ProcessContent(const Content& content) {
    switch (content.Type) {
    case ContentType::NewEntityItem:
        // The card starts without skins and with the default values of its other fields.
        EntityItemInstances.push_back({.EntityItemType = content.ReadAsNewEntityItem(), .Skins = {}});
        break;
    case ContentType::EntityItemPoints: AddPoints(*this, content.ReadAsEntityItemPoints()); break;
    case ContentType::Currency: AddCurrency(*this, content.ReadAsCurrency().Type, content.Count); break;
    case ContentType::Marble: AddMarbles(*this, content); break;
    case ContentType::Skin: AddSkin(*this, content.ReadAsSkin()); break;
    case ContentType::Pass:
        GameLog::Info("PlayerData processed: pass");
        HasPass = true;
        break;
    case ContentType::ProfilePicture:
        // A picture that is already owned is not added twice.
        if (!OwnsProfilePicture(content.ReadAsProfilePicture()))
            ProfilePictureIds.push_back(content.ReadAsProfilePicture());
        break;
    // Other types are logged and change nothing, in line with `CheckPossible`, which lets unknown
    // types pass.
    default: GameLog::Info("{} found. Technically not included in the player data", content.ToDebugString());
    }
}

void Inventory::ProcessSuccessfulMarbleOpen(std::span<const Content> contents) {
    // The order counts: points or a skin take effect only if their card is already owned or came
    // earlier in `contents`.
    for (const Content& content : contents) ProcessContent(content);
}

} // namespace vexa
