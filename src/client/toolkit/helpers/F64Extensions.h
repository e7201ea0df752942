#pragma once

#include "platform/engine/scene/Vec.h"
#include "simulation/fixed/F64Vec2.h"

namespace vexa {

/// A value of the simulation, for showing it. Nothing converts back.
constexpr float ToFloat(F64 value) {
    return static_cast<float>(value.Raw) / static_cast<float>(F64::One.Raw);
}

inline Vec2 ToVector2(F64Vec2 value) {
    return {ToFloat(value.X), ToFloat(value.Y)};
}

} // namespace vexa
