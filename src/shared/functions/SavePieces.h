#pragma once

#include "shared/functions/InventoryAction.h"
#include "shared/records/Team.h"

#include <string>
#include <vector>

namespace vexa {

/// The actions for the backend to replay, in the order that the player did them.
struct InventoryActionRequestPiece {
    std::vector<InventoryAction> InventoryActions{};
};

/// What the marbles of one crush action gave.
struct MarbleCrushResultPointer {
    /// The action's position in the request.
    int32_t Index = 0;
    std::vector<Content> CrushContents{};
};

/// The outcomes that only the backend can decide.
struct InventoryActionResultPiece {
    std::vector<MarbleCrushResultPointer> MarbleCrushResultPointers{};

    static InventoryActionResultPiece Empty() { return {}; }
};

/// The part of a profile that its player may edit.
struct EditableProfile {
    std::vector<Team> Teams{};
    int32_t TeamIndex = 0;
    vexa::ProfilePictureId ProfilePictureId{};
    std::string DisplayName{};

    bool operator==(const EditableProfile&) const = default;
};

/// The profile to save, with the owned cards of its current team.
struct SaveProfileRequestPiece : EditableProfile {
    std::vector<EntityItemInstance> EntityItemInstancesForTeam{};
};

/// The profile as it was saved.
struct SaveProfileResultPiece : EditableProfile {
    static SaveProfileResultPiece CopyFromRequest(const SaveProfileRequestPiece& request) { return {request}; }
};

} // namespace vexa
