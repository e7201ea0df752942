#pragma once

#include "shared/functions/FunctionName.h"
#include "shared/functions/FunctionResultBase.h"
#include "shared/functions/MatchmakingError.h"
#include "shared/functions/SavePieces.h"

namespace vexa {

/// The ticket to watch, and its match server's address once it has one.
struct TicketResponse {
    std::string TicketId{};
    std::optional<std::string> Assignment{};
    vexa::MatchmakingError MatchmakingError{};
};

struct InitialCreateTicketResult : FunctionResultBase {
    std::optional<vexa::TicketResponse> TicketResponse{};
    vexa::InventoryActionResultPiece InventoryActionResultPiece{};
    vexa::SaveProfileResultPiece SaveProfileResultPiece{};
};

/// Asks for a matchmaking ticket, and saves the pending changes on the way so that the match is played with them.
struct InitialCreateTicketRequest {
    static constexpr auto Function = FunctionName::CreateMatchmakingTicket;
    using Result = InitialCreateTicketResult;

    std::string Mode{};
    vexa::InventoryActionRequestPiece InventoryActionRequestPiece{};
    vexa::SaveProfileRequestPiece SaveProfileRequestPiece{};
};

} // namespace vexa
