#pragma once

#include "platform/engine/render/Vertex.h"

#include <span>

namespace vexa {

struct RibbonPoint {
    Vec2 Position;
    float Width;
    Color Tint;
};

/// Fills `mesh` with a strip through `points`, mitred at the corners.
/// `Uv0` is (distance from the start, 0 to 1 across, 0 to 1 along, width).
void BuildRibbon(Mesh& mesh, std::span<const RibbonPoint> points, bool isClosed);

} // namespace vexa
