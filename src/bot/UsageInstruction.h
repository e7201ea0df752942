#pragma once

#include "simulation/entities/GameEntity.h"

#include <array>
#include <random>

namespace vexa {

enum class UsageDirection { BehindAllyNexus, AsideAllyNexus, InFrontAllyNexus, MidField, HighAngle, AtTarget };

/// How the bot means to launch a card.
struct UsageInstruction {
    static constexpr F64 Amplitude = F64::One;
    /// The main nexuses, by side.
    static constexpr std::array<F64Vec2, 2> NexusPositions{GameEntity::MainNexusPosition(GameSide::BOTTOM),
                                                           GameEntity::MainNexusPosition(GameSide::TOP)};

    vexa::UsageDirection UsageDirection = UsageDirection::AsideAllyNexus;
    const GameEntity* Target = nullptr;

    /// Not normalised, and not mirrored for the top side: its travelers jump off their own end into the field.
    F64Vec2 Direction(GameSide side, std::mt19937& random) const;
};

} // namespace vexa
