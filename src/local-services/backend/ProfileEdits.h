#pragma once

#include "local-services/backend/PlayerStore.h"
#include "shared/functions/SavePieces.h"

namespace vexa::services {

/// Takes over what the player may have of a profile, keeps the rest as it was, and tells what now holds.
SaveProfileResultPiece ApplyProfileEdits(Player& player, EditableProfile wanted);

} // namespace vexa::services
