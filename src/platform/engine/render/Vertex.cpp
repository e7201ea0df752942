/*
 * Builds triangle lists. The rectangle form of AddQuad takes its corners from QuadCorners and
 * hands them to the array form, which appends them.
 */
#include "platform/engine/render/Vertex.h"

namespace vexa {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

// Takes indices into Vertices; adding those vertices is up to the caller.
void Mesh::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) Indices.push_back(static_cast<uint16_t>(index));
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    // Indices go in before the corners because they are offset by the vertices already present:
    // after 4 vertices, the quad gets 4, 5, 6, 6, 7, 4.
    for (const uint16_t index : QuadIndices) Indices.push_back(static_cast<uint16_t>(Vertices.size() + index));
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, const Vertex& model) {
    AddQuad(QuadCorners(area, uv, model));
}

std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, const Vertex& model) {
    const auto corner = [&](bool right, bool top) {
        Vertex vertex = model;
        vertex.Position = {right ? area.Max.x : area.Min.x, top ? area.Max.y : area.Min.y};
        vertex.Uv0.x = right ? uv.Max.x : uv.Min.x;
        vertex.Uv0.y = top ? uv.Max.y : uv.Min.y;
        return vertex;
    };
    return {corner(false, false), corner(false, true), corner(true, true), corner(true, false)};
}

} // namespace vexa
