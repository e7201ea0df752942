#pragma once

#include "local-services/backend/BackendContext.h"
#include "shared/functions/SavePieces.h"

namespace vexa::services {

/// Does to the player what their client says it did, under the same rules, and draws what the crushed marbles held.
///
/// An action that the rules refuse is logged and skipped: the client would send a refused batch again for ever.
InventoryActionResultPiece ReplayActions(BackendContext& context, Player& player,
                                         const InventoryActionRequestPiece& batch);

} // namespace vexa::services
