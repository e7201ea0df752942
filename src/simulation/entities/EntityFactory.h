#pragma once

#include "simulation/entities/GameEntity.h"

#include <memory>

namespace vexa {

/// Builds the class that plays a kind. Throws std::out_of_range for an id that names none.
std::unique_ptr<GameEntity> EntityTypeToGameEntity(EntitySeat seat, EntityTypeUnion kind);

} // namespace vexa
