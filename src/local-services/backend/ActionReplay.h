#pragma once

#include "local-services/backend/BackendContext.h"
#include "shared/functions/SavePieces.h"

namespace vexa::services {

/// Does to the player what their client says it did, under the same rules, and draws what the crushed marbles held.
///
/// An action that the rules refuse is skipped: the client would send a refused batch again for ever. Refusals are
/// counted in the log by their reason and the caller's address, as every refusal is.
///
/// A numbered batch is applied once, however often it comes: the store keeps, with the player, each of the player's
/// most recent eight runs of the client and the last number that it has applied. An action that it has applied is
/// passed over, and a crush among those is answered with what it gave the first time. Those crushes are kept until a
/// batch begins after them.
InventoryActionResultPiece ReplayActions(BackendContext& context, Player& player,
                                         const InventoryActionRequestPiece& batch, std::string_view callerAddress);

} // namespace vexa::services
