#include "platform/engine/render/Ribbon.h"

namespace vexa {
namespace {

/// In half widths; without it a hairpin turn would grow a spike.
constexpr float LongestMitre = 2;

Vec2 Mitre(Vec2 previous, Vec2 point, Vec2 next) {
    const Vec2 in = Normalized(point - previous);
    const Vec2 out = Normalized(next - point);
    const Vec2 tangent = Normalized(in + out);
    const float cosine = std::max(glm::dot(tangent, in), glm::dot(tangent, out));
    return Perpendicular(tangent) / std::max(cosine, 1 / LongestMitre);
}

} // namespace

void BuildRibbon(Mesh& mesh, std::span<const RibbonPoint> points, bool isClosed) {
    mesh.Clear();
    const int count = static_cast<int>(points.size());
    if (count < 2) return;

    const auto at = [&](int i) -> const RibbonPoint& {
        return points[static_cast<size_t>(isClosed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };

    float distance = 0;
    for (int i = 0; i < (isClosed ? count + 1 : count); ++i) {
        const RibbonPoint& point = at(i);
        if (i > 0) {
            distance += glm::distance(at(i - 1).Position, point.Position);
            mesh.AddTriangle(2 * i - 2, 2 * i - 1, 2 * i);
            mesh.AddTriangle(2 * i, 2 * i - 1, 2 * i + 1);
        }
        const Vec2 half = Mitre(at(i - 1).Position, point.Position, at(i + 1).Position) * (point.Width / 2);
        mesh.Vertices.push_back({point.Position - half, point.Tint, {distance, 0, 0, point.Width}});
        mesh.Vertices.push_back({point.Position + half, point.Tint, {distance, 1, 0, point.Width}});
    }

    for (Vertex& vertex : mesh.Vertices) vertex.Uv0.z = distance > 0 ? vertex.Uv0.x / distance : 0;
}

} // namespace vexa
