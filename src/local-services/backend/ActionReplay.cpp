#include "local-services/backend/ActionReplay.h"

#include "core/GameLog.h"
#include "shared/economy/EconomyRules.h"

namespace vexa::services {
namespace {

const MarbleDrop& DrawDrop(const std::vector<MarbleDrop>& drops, Luck& luck) {
    int totalWeight = 0;
    for (const MarbleDrop& drop : drops) totalWeight += drop.Weight;

    int roll = luck.Below(totalWeight);
    return *std::ranges::find_if(drops, [&](const MarbleDrop& drop) { return (roll -= drop.Weight) < 0; });
}

Content DrawMarble(BackendContext& context, MarbleType type, const Inventory& inventory) {
    const MarbleDrop& drop = DrawDrop(context.Title.MarbleDrops.at(type), context.Chance.Hidden);
    if (drop.Cards.empty()) return drop.Gives;

    const EIT card = context.Chance.Hidden.Pick(drop.Cards, 1).front();
    const EntityItemInstance* owned = inventory.GetEntityItemInstance(card);
    if (!owned) return Content::NewEntityItem(card);
    if (!owned->IsMaxLevel()) return Content::EntityItemPoints(card, drop.DuplicatePoints);
    return Content::Currency(CurrencyType::Coin, drop.DuplicatePoints * context.Title.CoinsPerSparePoint);
}

/// Each content is granted before the next is drawn, so a card is new only once.
std::vector<Content> Crush(BackendContext& context, Content::AsMarble marbles, Inventory& inventory) {
    std::vector<Content> contents;
    for (int crushed = 0; crushed < marbles.Count; ++crushed) {
        inventory.ProcessContent(contents.emplace_back(DrawMarble(context, marbles.Type, inventory)));
    }
    return contents;
}

} // namespace

InventoryActionResultPiece ReplayActions(BackendContext& context, Player& player,
                                         const InventoryActionRequestPiece& batch) {
    const TitleContent& title = context.Title;
    const EconomyRules rules{title.Shops, title.PassRoad, title.TrophyRoad, player.Data.PassPoints,
                             player.Data.HighestTrophies};
    Inventory inventory;
    inventory.InitializeData(player.Data);

    InventoryActionResultPiece result;
    for (int index = 0; index < std::ssize(batch.InventoryActions); ++index) {
        const InventoryAction& action = batch.InventoryActions[index];
        const auto [refusal, crushedMarbles] = rules.Apply(inventory, action);
        if (refusal) {
            GameLog::Warning("Skipped an action of type {} by {}: {}", static_cast<int>(action.Type), player.EntityId,
                             ToString(*refusal));
        } else if (crushedMarbles) {
            result.MarbleCrushResultPointers.push_back(
                {index, Crush(context, crushedMarbles->ReadAsMarble(), inventory)});
        }
    }

    inventory.WriteTo(player.Data);
    return result;
}

} // namespace vexa::services
