#pragma once

#include "simulation/GameSide.h"
#include "simulation/fixed/F64Vec2.h"

#include <random>

namespace vexa {

class GameEntity;

enum class UsageDirection { BehindAllyNexus, AsideAllyNexus, InFrontAllyNexus, MidField, HighAngle, AtTarget };

/// How the bot means to launch a card.
struct UsageInstruction {
    static constexpr F64 Amplitude = F64::One;

    vexa::UsageDirection UsageDirection = UsageDirection::AsideAllyNexus;
    const GameEntity* Target = nullptr;

    /// Not normalised, and not mirrored for the top side: its travelers jump off their own end into the field.
    F64Vec2 Direction(GameSide side, std::mt19937& random) const;
};

} // namespace vexa
