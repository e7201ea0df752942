/*
 * Records where the node has been and draws it as a ribbon styled by age. OnLateUpdate drops
 * expired footprints and adds new ones; Draw rebuilds the ribbon from them.
 */
#include "platform/engine/render/TrailRenderer.h"

#include "platform/engine/render/Batcher.h"
#include "platform/engine/scene/Engine.h"

#include <ranges>

namespace vexa {
namespace {

constexpr float ShortestStride = 0.05f;

} // namespace

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = GetEngine().Time();
    std::erase_if(_path, [&](const Footprint& footprint) { return now - footprint.Time > _style.Lifetime; });

    const Vec2 position = GetNode().WorldPosition();
    // Shorter steps add no point, which keeps the path from filling with near duplicates.
    if (_path.empty() || glm::distance(_path.back().Position, position) >= ShortestStride) {
        _path.push_back({position, now});
    }
}

void TrailRenderer::Draw(Batcher& batcher) {
    _ribbon.clear();
    for (const Footprint& footprint : _path | std::views::reverse) {
        // Age runs from 0 at the head to 1 at the tail: with a lifetime of 0.5, a footprint 0.25
        // seconds old gets 0.5, midway between both styles.
        const float age = static_cast<float>(GetEngine().Time() - footprint.Time) / _style.Lifetime;
        _ribbon.push_back({footprint.Position, std::lerp(_style.HeadWidth, _style.TailWidth, age),
                           Lerp(_style.HeadColor, _style.TailColor, age)});
    }
    BuildRibbon(_mesh, _ribbon, false);

    Brush brush = MakeBrush();
    // Footprints are in world space already, so the node's transform must not be applied again.
    brush.Placement = {};
    batcher.Add(brush, _mesh);
}

} // namespace vexa
