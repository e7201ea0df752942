#pragma once

#include "platform/engine/scene/Vec.h"
#include "simulation/fixed/F64Vec2.h"

namespace vexa {

/// For what the finger does. It may be packed into an input or used to ask the simulation a question, and no more:
/// floats are not the same on every peer.
constexpr F64 ToFixed(float value) {
    return F64::FromRaw(static_cast<int64_t>(value * 0x1p32f));
}

inline F64Vec2 ToFixed(Vec2 value) {
    return {ToFixed(value.x), ToFixed(value.y)};
}

} // namespace vexa
