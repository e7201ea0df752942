#pragma once

#include <cstdint>

// The numbers that name a match's messages, and the reasons for which its server sends a client away.

namespace vexa {

enum class ClientToServerId : uint16_t { ClientInput = 0, GameTickPatchRequest = 1 };

enum class ServerToClientId : uint16_t {
    GameInfoMessage = 0,
    GameStartMessage = 1,
    GameTickArray = 2,
    GameTickPatch = 3,
    LogMessage = 4,
};

enum class MMRejectionReason : uint8_t {
    EntityIdIsAlreadyConnected = 0,
    TicketIdNotFound = 1,
    HitMaxConnectionAttempts = 2,
};

enum class MMDisconnectionReason : uint8_t {
    GameCompleted = 0,
    HitMaxClientInputLimit = 1,
    HitMaxGameTickPatchRequestLimit = 2,
};

} // namespace vexa
