#pragma once

#include "client/data/calls/LoadResult.h"
#include "core/Completion.h"
#include "shared/functions/InventoryAction.h"

#include <vector>

namespace vexa {

/// An action that has been applied here and is on its way to the backend.
struct InventoryActionState {
    vexa::InventoryAction InventoryAction{};
};

using CrushResult = LoadResult<std::vector<Content>>;

/// A crush on its way to the backend, which alone knows what is inside. Copies share the result.
struct CrushInventoryActionState : InventoryActionState {
    /// Throws std::invalid_argument for any other action.
    explicit CrushInventoryActionState(const vexa::InventoryAction& action);

    /// What the marbles gave, or the failure of the first batch that carried the action.
    Completion<CrushResult> CrushResultTask;
    /// Set before a failure when the action stays in the queue all the same: it goes again with a later batch, or
    /// after the next start of the game, and must not be done again.
    Completion<> StaysQueued;
};

} // namespace vexa
