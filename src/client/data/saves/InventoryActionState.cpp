/*
 * Builds the state of a crush and throws for any other action, so that every
 * `CrushInventoryActionState` made from an action stands for one whose contents can be awaited.
 */
#include "client/data/saves/InventoryActionState.h"

#include "core/GameLog.h"

namespace vexa {

CrushInventoryActionState::CrushInventoryActionState(const vexa::InventoryAction& action)
    : InventoryActionState{action} {
    if (!action.IsCrush()) throw std::invalid_argument("InventoryActionType is not Marble");
    const bool isFromStock = action.Type == InventoryActionType::CrushMarbleInStock;
    GameLog::Info("Creating CrushInventoryActionState with type: {0}",
                  isFromStock ? "CrushMarbleInStock" : "PurchaseAndCrushMarble");
}

} // namespace vexa
