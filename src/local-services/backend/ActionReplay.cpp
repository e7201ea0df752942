#include "local-services/backend/ActionReplay.h"

#include "core/GameLog.h"
#include "shared/economy/EconomyRules.h"
#include "shared/functions/FunctionJson.h"

#include <fmt/format.h>

#include <limits>
#include <map>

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

// One player may play on several devices, each a run of its own, and a device that has been away for a while may
// still send again a batch whose answer it lost: the store keeps each player's last eight runs.

/// How far a client's run has come with this player.
struct AppliedRun {
    std::string RunId;
    /// A run that is new here has applied nothing, whatever its numbers.
    int64_t LastNumber = std::numeric_limits<int64_t>::min();
    /// What the crushes gave, by the number of their action.
    std::map<int64_t, std::vector<Content>> Crushes;
};

AppliedRun RunOf(Database& store, const std::string& entityId, const std::string& runId) {
    AppliedRun run{runId};
    // The latest run first: an older version of the services may have written it there since.
    auto rows = store.Query("SELECT last_number, crushes, 0 AS rank FROM action_runs "
                            "WHERE entity_id = ?1 AND run_id = ?2 UNION ALL "
                            "SELECT last_number, crushes, 1 FROM earlier_action_runs "
                            "WHERE entity_id = ?1 AND run_id = ?2 ORDER BY rank LIMIT 1",
                            entityId, runId);
    if (!rows.Next()) return run;

    run.LastNumber = rows.Integer(0);
    // Kept as the result pointers' JSON, each pointer's index being its action's number. We wrote it, so what cannot
    // be read is damage to the store, not a bad request.
    try {
        for (auto& [number, contents] : FromJson<InventoryActionResultPiece>(rows.Text(1)).MarbleCrushResultPointers) {
            run.Crushes.emplace(number, std::move(contents));
        }
    } catch (const std::exception& error) {
        throw DamagedPlayer(entityId, fmt::format("what run {} has applied cannot be read: {}", runId, error.what()));
    }
    return run;
}

void Keep(Database& store, const std::string& entityId, const AppliedRun& run) {
    InventoryActionResultPiece crushes;
    for (const auto& [number, contents] : run.Crushes) {
        crushes.MarbleCrushResultPointers.push_back({static_cast<int32_t>(number), contents});
    }
    // The run that was latest until now steps back among the earlier ones by the store's own trigger.
    store.Execute("DELETE FROM earlier_action_runs WHERE entity_id = ? AND run_id = ?", entityId, run.RunId);
    store.Execute("INSERT INTO action_runs VALUES (?1, ?2, ?3, ?4) "
                  "ON CONFLICT DO UPDATE SET run_id = ?2, last_number = ?3, crushes = ?4",
                  entityId, run.RunId, run.LastNumber, ToJson(crushes));
}

/// What a call left out and why. A crowd of players whose calls the rules refuse must not fill the log, so refusals
/// are counted with the others, by their reason; actions that were applied before are the game's own resends.
struct Skipped {
    int Repeated = 0;
    std::map<DorvoError, int> Refused;

    void Tell(BackendContext& context, const std::string& entityId, size_t total, std::string_view address) const {
        for (const auto& [refusal, count] : Refused) {
            context.Refusals.Count(
                fmt::format("Skipped actions in calls, which the rules refuse: {}", ToString(refusal)),
                address.empty() ? "within the process" : address);
        }
        if (Repeated > 0)
            GameLog::Info("Skipped {} of {} actions by {}: {} applied before", Repeated, total, entityId, Repeated);
    }
};

} // namespace

InventoryActionResultPiece ReplayActions(BackendContext& context, Player& player,
                                         const InventoryActionRequestPiece& batch, std::string_view callerAddress) {
    const TitleContent& title = context.Title;
    const EconomyRules rules{title.Shops, title.PassRoad, title.TrophyRoad, player.Data.PassPoints,
                             player.Data.HighestTrophies};
    Inventory inventory;
    inventory.InitializeData(player.Data);

    const bool isNumbered = batch.RunId && batch.FirstActionNumber && !batch.InventoryActions.empty();
    std::optional<AppliedRun> run;
    if (isNumbered) {
        run = RunOf(context.Store, player.EntityId, *batch.RunId);
        // The client has had the answers to everything before this batch.
        std::erase_if(run->Crushes, [&](const auto& crush) { return crush.first < *batch.FirstActionNumber; });
    }

    InventoryActionResultPiece result;
    Skipped skipped;
    for (int index = 0; index < std::ssize(batch.InventoryActions); ++index) {
        const int64_t number = isNumbered ? int64_t{*batch.FirstActionNumber} + index : 0;
        if (run && number <= run->LastNumber) {
            ++skipped.Repeated;
            if (const auto crush = run->Crushes.find(number); crush != run->Crushes.end()) {
                result.MarbleCrushResultPointers.push_back({index, crush->second});
            }
            continue;
        }

        const InventoryAction& action = batch.InventoryActions[index];
        const auto [refusal, crushedMarbles] = rules.Apply(inventory, action);
        if (refusal) {
            ++skipped.Refused[*refusal];
        } else if (crushedMarbles) {
            result.MarbleCrushResultPointers.push_back(
                {index, Crush(context, crushedMarbles->ReadAsMarble(), inventory)});
            if (run) run->Crushes.emplace(number, result.MarbleCrushResultPointers.back().CrushContents);
        }
    }
    skipped.Tell(context, player.EntityId, batch.InventoryActions.size(), callerAddress);

    inventory.WriteTo(player.Data);
    if (run) {
        const int64_t lastNumber = int64_t{*batch.FirstActionNumber} + std::ssize(batch.InventoryActions) - 1;
        run->LastNumber = std::max(run->LastNumber, lastNumber);
        Keep(context.Store, player.EntityId, *run);
    }
    return result;
}

} // namespace vexa::services
