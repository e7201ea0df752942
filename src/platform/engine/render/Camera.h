#pragma once

#include "core/Event.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/render/View.h"

#include <memory>
#include <optional>

namespace vexa {

/// Looks straight down at the world from its node, turning with it, and draws the renderers that it sees to the
/// screen or into a texture. By default it comes before every canvas.
class Camera final : public View {
public:
    static constexpr int DefaultOrder = -100;

    explicit Camera(Node& node, float size = 5) : View(node, DefaultOrder), _size(size) {}

    /// For post-processing: raised when the world has been drawn, with the camera's target still set.
    Event<Batcher&> Rendered;

    /// Half the height that it sees, in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }

    /// None draws over what is there.
    void SetBackground(std::optional<Color> color) { _background = color; }
    void SetMask(uint32_t mask) { _mask = mask; }

    /// The sorting layers in front of this one are drawn after `Rendered`, and so escape post-processing.
    void SetLastProcessedLayer(int layer) { _lastProcessedLayer = layer; }

    /// None means the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }

    Vec2 PixelSize() const;
    /// What it sees around its node, in world units.
    Rect VisibleArea() const;

    Vec2 ScreenToWorld(Vec2 screenPosition) const;
    Vec2 WorldToScreen(Vec2 worldPosition) const;

    void Render(Batcher& batcher) override;
    /// Whether there was no renderer for it to draw, the last time.
    bool SawNothing() const { return _sawNothing; }

private:
    float _size;
    std::optional<Color> _background;
    uint32_t _mask = Renderer::DefaultMask;
    std::optional<int> _lastProcessedLayer;
    std::shared_ptr<RenderTexture> _target;
    bool _sawNothing = true;
};

} // namespace vexa
