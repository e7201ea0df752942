#pragma once

#include "client/toolkit/effects/StatusGaugeRenderer.h"
#include "client/toolkit/effects/VisualItemSpawner.h"
#include "client/toolkit/palettes/StatusGaugeColor.h"
#include "platform/engine/scene/Node.h"

namespace vexa {

/// Where the parts of one status bar go. The bar's y axis points up the viewer's screen.
struct StatusBarLayout {
    static constexpr float HealthBarHeight = 0.3f;

    VisualItemSpawner& Effects;
    Node& ParentTransform;
    float Width;

    /// The viewer's entities carry their bar below them, the opponent's above.
    bool IsOwnSide = true;

    /// The sign of y that leads from the bar to its entity.
    float TowardEntity() const { return IsOwnSide ? 1 : -1; }

    StatusGaugeRenderer& SpawnGauge(Vec2 position, Vec2 size, int maxFill) const {
        auto& gauge = Effects.Spawn<StatusGaugeRenderer>(VisualItemType::StatusGauge, position, 0, &ParentTransform);
        gauge.SetSize(size);
        gauge.SetMaxFill(maxFill);
        gauge.SetColorIndex(IsOwnSide ? StatusGaugeColor::BlueHealth : StatusGaugeColor::RedHealth);
        return gauge;
    }
};

} // namespace vexa
