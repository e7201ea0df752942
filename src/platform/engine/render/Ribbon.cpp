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

    // Each stretch has corners of its own, measured along itself, so that a mitre does not shear the pattern.
    float distance = 0;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Vec2 start = at(i).Position;
        const Vec2 along = Normalized(at(i + 1).Position - start);
        const auto corner = [&](int index, float across) {
            const RibbonPoint& point = at(index);
            const Vec2 mitre = Mitre(at(index - 1).Position, point.Position, at(index + 1).Position);
            const Vec2 place = point.Position + mitre * (point.Width * (across - 0.5f));
            return Vertex{place, point.Tint, {distance + glm::dot(place - start, along), across, 0, point.Width}};
        };
        mesh.AddQuad({corner(i, 0), corner(i, 1), corner(i + 1, 1), corner(i + 1, 0)});
        distance += glm::distance(start, at(i + 1).Position);
    }

    for (Vertex& vertex : mesh.Vertices) vertex.Uv0.z = distance > 0 ? std::min(vertex.Uv0.x / distance, 1.f) : 0;
}

} // namespace vexa
