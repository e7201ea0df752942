#pragma once

#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/render/Sprite.h"

namespace vexa {

/// Fills its rectangle with a drifting pattern in two colours.
class MovingPatternRenderer final : public Graphic {
public:
    /// The pattern repeats `scale` times from bottom to top, and is turned by `degrees`.
    MovingPatternRenderer(Node& node, const Sprite& sprite, float scale, float degrees);

    void SetColors(Color background, Color foreground);

private:
    void BuildMesh(Mesh& mesh, const Rect& bounds) override;
    const Texture* MainTexture() const override { return _sprite.Page.get(); }

    const Sprite& _sprite;
    float _scale;
    float _degrees;
};

} // namespace vexa
