#pragma once

#include "client/toolkit/effects/EffectTemplate.h"
#include "client/toolkit/effects/VisualItem.h"

namespace vexa {

/// The streak behind whatever it is put under. End it with `DelayStop`, so that its tail can catch up.
class TrailEffect final : public VisualItem {
public:
    TrailEffect(Node& node, const EffectTemplate& look)
        : VisualItem(node), _trail(look.Place(node.Add<TrailRenderer>(look.Trail, "trail"))) {}

    float Lifetime() const { return _trail.Lifetime(); }

    /// Tints it; the templates are pale.
    void SetColor(Color color) { _trail.SetColor(color); }

private:
    void CleanUp() override { SetColor(Color::White()); }

    TrailRenderer& _trail;
};

} // namespace vexa
