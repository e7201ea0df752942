#pragma once

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Ribbon.h"

namespace vexa {

struct TrailStyle {
    /// Seconds for which a place that the node passed stays part of the trail.
    float Lifetime = 0.5f;
    float HeadWidth = 0.5f;
    float TailWidth = 0;
    Color HeadColor;
    Color TailColor = Color::White().WithAlpha(0);
};

/// Draws a ribbon along the path that its node has just taken. It starts afresh whenever it is enabled.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer(Node& node, const TrailStyle& style, std::string_view shader = "line")
        : Renderer(node, shader), _style(style) {}

    float Lifetime() const { return _style.Lifetime; }
    TrailStyle& Style() { return _style; }

    /// Forgets the path, so that a jump to another place leaves no streak.
    void Clear() { _path.clear(); }

private:
    struct Footprint {
        Vec2 Position;
        double Time;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void Draw(Batcher& batcher) override;

    TrailStyle _style;
    /// Oldest first.
    std::vector<Footprint> _path;
    std::vector<RibbonPoint> _ribbon;
    Mesh _mesh;
};

} // namespace vexa
