/*
 * Turns a usage direction into a launch vector. The banded cases take x as 1 or -1 and draw y from
 * their band, so a higher band means a steeper launch; the target case points from the side's main
 * nexus to the target.
 */
#include "bot/UsageInstruction.h"

#include <cmath>

namespace vexa {
namespace {

/// To the left or to the right, as chance has it.
F64Vec2 GetDirectionWithYRange(float yMin, float yMax, std::mt19937& random) {
    const int sign = std::bernoulli_distribution()(random) ? 1 : -1;
    const auto y = static_cast<float>(std::uniform_real_distribution()(random) * (yMax - yMin) + yMin);
    // Raw values count in steps of 2^-32, so y = 0.5 becomes 2147483648.
    return {sign, F64::FromRaw(static_cast<int64_t>(std::ldexp(y, 32)))};
}

} // namespace

F64Vec2 UsageInstruction::Direction(GameSide side, std::mt19937& random) const {
    switch (UsageDirection) {
    case UsageDirection::BehindAllyNexus: return GetDirectionWithYRange(-0.2f, 0.1f, random);
    case UsageDirection::AsideAllyNexus: return GetDirectionWithYRange(0.1f, 0.38f, random);
    case UsageDirection::InFrontAllyNexus: return GetDirectionWithYRange(0.45f, 0.7f, random);
    case UsageDirection::MidField: return GetDirectionWithYRange(1.45f, 1.8f, random);
    case UsageDirection::HighAngle: return GetDirectionWithYRange(2.3f, 2.5f, random);
    case UsageDirection::AtTarget:
        if (Target) return Target->Position() - NexusPositions[static_cast<size_t>(side)];
        break;
    }
    // `AtTarget` without a target ends here.
    return {1, 1};
}

} // namespace vexa
