#pragma once

#include "client/toolkit/Toolkit.h"
#include "platform/engine/canvas/Image.h"
#include "platform/engine/canvas/Place.h"

namespace vexa {

/// Slowly turning rays and a glow, which set off whatever is added after them.
class Sunburst final : public Component {
public:
    Sunburst(Node& node, const Toolkit& kit, Color color) : Component(node) {
        Put<Image>(node, "Glow", Place::Fill(), &kit.InGameSprites.GetSprite("fx_glow")).SetColor(color);
        Put<Image>(node, "Rays", Place::Fill(), &kit.InGameSprites.GetSprite("fx_rays")).SetColor(color);
    }

private:
    static constexpr float DegreesPerSecond = -18;

    void OnUpdate() override { GetNode().SetRotation(GetNode().Rotation() + DegreesPerSecond * DeltaTime()); }
};

} // namespace vexa
