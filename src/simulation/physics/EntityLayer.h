#pragma once

#include "simulation/entities/EntityTypeUnion.h"

#include <cstdint>

namespace vexa {

/// A set of entity types: bit n stands for `EntityType` n.
enum class EntityLayer : uint8_t {
    Travelers = 1,
    Crystals = 2,
    Nexuses = 4,
    Forces = 8,
    Minions = 16,
    Hazards = 32,
    Projectiles = 64,
    Buildings = 128,

    /// Whatever jumps from wall to wall.
    Jumpers = Travelers | Minions,
    /// Whatever a player fields to fight.
    Units = Jumpers | Buildings,
    /// Whatever can be rammed.
    Solids = Units | Crystals | Nexuses,
    AllLayers = 255,
};

constexpr EntityLayer operator|(EntityLayer a, EntityLayer b) {
    return static_cast<EntityLayer>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr EntityLayer EntityTypeToLayer(EntityType type) {
    return static_cast<EntityLayer>(1u << static_cast<unsigned>(type));
}

constexpr bool HasEntityType(EntityLayer layers, EntityType type) {
    return (layers | EntityTypeToLayer(type)) == layers;
}

} // namespace vexa
