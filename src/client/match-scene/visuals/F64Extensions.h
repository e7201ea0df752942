#pragma once

#include "platform/engine/scene/Vec.h"
#include "simulation/fixed/F64Vec2.h"

namespace vexa {

/// A number of the simulation, for drawing.
constexpr float ToFloat(F64 value) {
    constexpr double RawPerUnit = static_cast<double>(F64(1).Raw);
    return static_cast<float>(static_cast<double>(value.Raw) / RawPerUnit);
}

inline Vec2 ToVector2(F64Vec2 value) {
    return {ToFloat(value.X), ToFloat(value.Y)};
}

} // namespace vexa
