#pragma once

#include "shared/economy/Inventory.h"
#include "shared/functions/DorvoError.h"
#include "shared/functions/InventoryAction.h"
#include "shared/store/TitleShopData.h"

namespace vexa {

/// What checking or applying an action came to.
struct ActionOutcome {
    /// Why the action is refused. A refused action changes nothing.
    std::optional<DorvoError> Refusal{};
    /// For a crush, the marbles that it uses up. What they give is for the backend to draw.
    std::optional<Content> CrushedMarbles{};
};

/// The rules of the economy, for one player at one moment. The client applies each action with them at once, and the
/// backend replays it with them later, so the two cannot disagree. Any action is safe to pass, whatever it holds.
struct EconomyRules {
    const TitleStore& Store;
    std::span<const PassContentHolder> PassRewards;
    std::span<const Content> TrophyRewards;
    int PassPoints = 0;
    int HighestTrophies = 0;

    /// What `Apply` would come to.
    ActionOutcome Check(const Inventory& inventory, const InventoryAction& action) const;
    ActionOutcome Apply(Inventory& inventory, const InventoryAction& action) const;
};

} // namespace vexa
