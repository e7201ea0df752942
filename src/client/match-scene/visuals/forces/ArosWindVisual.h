#pragma once

#include "client/match-scene/visuals/EntityVisual.h"
#include "client/toolkit/effects/TextureScroller.h"
#include "simulation/entities/forces/ArosWindForce.h"

namespace vexa {

/// A strip of rushing air, as long as Aros's jump.
class ArosWindVisual final : public EntityVisual {
public:
    ArosWindVisual(const ArosWindForce& wind, VisualSeat seat);

private:
    void ActivateEntityVisual() override;
    void CleanUpVisuals() override;
    void OnSizeSet(Vec2 size) const;

    EffectRef<TextureScroller> _textureScroller;
};

} // namespace vexa
