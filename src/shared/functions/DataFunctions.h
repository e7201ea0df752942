#pragma once

#include "shared/functions/FunctionName.h"
#include "shared/functions/FunctionResultBase.h"
#include "shared/functions/SavePieces.h"

// The server functions that load and save a player's data. Each request names its function and its result.

namespace vexa {

struct GetDataResult : FunctionResultBase {
    /// The envelope of a `FlatGetDataResult`.
    std::optional<std::string> Result{};
    std::optional<std::string> CommunicatorDomain{};
};

struct GetDataRequest {
    static constexpr auto Function = FunctionName::GetData;
    using Result = GetDataResult;
};

struct SaveDataResult : FunctionResultBase {
    vexa::InventoryActionResultPiece InventoryActionResultPiece{};
    vexa::SaveProfileResultPiece SaveProfileResultPiece{};
};

struct SaveDataRequest {
    static constexpr auto Function = FunctionName::SaveData;
    using Result = SaveDataResult;

    vexa::InventoryActionRequestPiece InventoryActionRequestPiece{};
    vexa::SaveProfileRequestPiece SaveProfileRequestPiece{};
};

struct RunInventoryActionsResult : FunctionResultBase {
    vexa::InventoryActionResultPiece InventoryActionResultPiece{};
};

struct RunInventoryActionsRequest {
    static constexpr auto Function = FunctionName::RunInventoryActions;
    using Result = RunInventoryActionsResult;

    vexa::InventoryActionRequestPiece InventoryActionRequestPiece{};
};

struct GetTitleFilesDataResult : FunctionResultBase {
    /// The envelopes of a `TitlePassData` and a `TitleTrophyData`, where they were asked for.
    std::optional<std::string> PassRewards{};
    std::optional<std::string> TrophyRewards{};
};

struct GetTitleFilesDataRequest {
    static constexpr auto Function = FunctionName::GetTitleFilesData;
    using Result = GetTitleFilesDataResult;

    bool PassRewards = false;
    bool TrophyRewards = false;
};

} // namespace vexa
