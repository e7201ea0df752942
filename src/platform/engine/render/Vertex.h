#pragma once

#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Rect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vexa {

/// The one vertex format. What the four channels mean is up to the shader; a texture is read at `Uv0.xy` by custom.
struct Vertex {
    Vec2 Position{0};
    Color32 Tint{};
    Vec4 Uv0{0};
    Vec4 Uv1{0};
    Vec4 Uv2{0};
    Vec4 Uv3{0};
};

/// A shader's per-instance values. They travel in `Uv1` to `Uv3`, so instances that differ still share a draw call.
using InstanceValues = std::array<Vec4, 3>;

/// Triangles. Clearing keeps the memory, so rebuilding a mesh allocates nothing.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<uint16_t> Indices;

    void Clear();
    void AddTriangle(int a, int b, int c);

    /// Corners in the order lower left, upper left, upper right, lower right.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// Every corner is a copy of `model` but for its position and `Uv0.xy`.
    void AddQuad(const Rect& area, const Rect& uv, const Vertex& model = {});
};

/// The corners of `area` in the order of `Mesh::AddQuad`.
std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, const Vertex& model = {});

inline constexpr std::array<uint16_t, 6> QuadIndices = {0, 1, 2, 2, 3, 0};

} // namespace vexa
