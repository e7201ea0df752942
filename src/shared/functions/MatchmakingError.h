#pragma once

#include <cstdint>
#include <exception>

namespace vexa {

/// Why the ticket service refused.
enum class MatchmakingError : int32_t {
    None,
    UnknownError,
    RequestIsNull,
    SecretKeyHeaderNotFound,
    EntityIdHeaderNotFound,
    TicketIdHeaderNotFound,
    InvalidSecretKey,
    ModeWasNotSet,
    MatchStateWithEntityIdAlreadyExists,
    FailedToFindMatchState,
    InvalidTicketId,
    TicketNotFound,
    RequestUnauthorized,
    InternalMatchmakerFailure,
};

/// A refusal on its way up through the ticket service.
struct MatchmakingException : std::exception {
    explicit MatchmakingException(vexa::MatchmakingError code) : MatchmakingError(code) {}

    vexa::MatchmakingError MatchmakingError;
};

} // namespace vexa
