#pragma once

#include "shared/records/ProfilePictureId.h"
#include "shared/records/Team.h"

#include <string>
#include <vector>

// What the backend, the ticket service and the match server tell each other. No client sees these.

namespace vexa {

struct InternalCreateTicketRequest {
    std::string Mode{};
    std::string EntityId{};
    int32_t Trophies = 0;
    double Latitude = 0;
    double Longitude = 0;
};

/// An entity id, and that entity's ticket id.
struct EntityTicketId {
    std::string E{};
    std::string T{};
};

/// What a match server needs to know of one player.
struct PlayerDataChunk {
    std::string EntityId{};
    std::string DisplayName{};
    int32_t Trophies = 0;
    int32_t PassPoints = 0;
    vexa::ProfilePictureId ProfilePictureId{};
    /// The owned cards of the team.
    std::vector<EntityItemInstance> PartialEntityItemInstanceList{};
    vexa::Team Team{};
};

/// A match and the players who may join it.
struct GameSessionInfo {
    std::string SessionId{};
    std::string PlayFabServerToken{};
    std::vector<EntityTicketId> EntityTicketIds{};
    std::vector<PlayerDataChunk> PlayerDataChunks{};
};

} // namespace vexa
