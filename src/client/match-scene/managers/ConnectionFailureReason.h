#pragma once

namespace vexa {

/// Why a networked match has been given up.
enum class ConnectionFailureReason {
    Unknown,
    CouldNotFindServer,
    ServerWasFull,
    Rejected,
    EntityIdAlreadyConnected,
    IncorrectTicketId,
    HitMaxConnectionAttempts,
    TransportError,
    TimedOut,
    HitMaxClientInput,
    HitMaxGameTickPatchRequest,
    PoorConnection,
};

} // namespace vexa
