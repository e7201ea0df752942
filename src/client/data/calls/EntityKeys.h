#pragma once

#include "platform/backend/BackendRecords.h"
#include "shared/functions/BackendKeys.h"

// How the backend's operations name a player of this game.

namespace vexa {

inline EntityKey IdToProfilesKey(std::string id) {
    return {std::move(id), BuiltInPfTypes::TitlePlayer};
}

} // namespace vexa
