#pragma once

#include "client/match-scene/visuals/VisualContext.h"

#include <memory>

namespace vexa {

/// Builds the visual of the entity's class. Throws `ArgumentOutOfRange` for a class that has none.
std::unique_ptr<EntityVisual> EntityTypeToEntityVisual(const GameEntity& entity, VisualSeat seat);

} // namespace vexa
