#pragma once

#include "shared/functions/InventoryAction.h"
#include "shared/records/Team.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa {

/// The actions for the backend to replay, in the order that the player did them.
///
/// A client numbers its actions 1, 2, 3 ... from its start, under a run id that it draws then, so that the backend
/// can tell an action that it has applied already from a new one. Without the two, every action is new.
struct InventoryActionRequestPiece {
    /// The most that one call may carry; a client sends a longer queue in several, oldest first.
    static constexpr size_t MaxActions = 200;

    std::vector<InventoryAction> InventoryActions{};
    std::optional<std::string> RunId{};
    /// The number of the first action; the others follow it.
    std::optional<int32_t> FirstActionNumber{};
};

/// What the marbles of one crush action gave.
struct MarbleCrushResultPointer {
    /// The action's position in the request.
    int32_t Index = 0;
    std::vector<Content> CrushContents{};

    bool operator==(const MarbleCrushResultPointer&) const = default;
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
    /// Left out by older clients and services. Once true, it stays true.
    std::optional<bool> TutorialFinished{};
    /// How many of the matches that ended for nothing the player has been told of (`FlatGetDataResult`).
    std::optional<int32_t> ToldMatchesEndedForNothing{};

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
