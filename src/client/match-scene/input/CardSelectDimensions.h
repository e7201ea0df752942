#pragma once

#include "platform/engine/scene/Vec.h"

namespace vexa {

/// The sizes of the hand, which takes a fifth of the screen's height: two rows of four cards below the gauge.
struct CardSelectDimensions {
    static constexpr int Columns = 4;
    static constexpr float CardBaseSize = 100;
    static constexpr float ElixirBaseSize = 33;
    static constexpr float VerticalSpacing = 4;
    static constexpr float VerticalTopSpacing = 15;
    static constexpr float HorizontalSpacing = 10;
    static constexpr float HorizontalSideSpacing = 30;
    static constexpr float ElixirIconBaseSize = 60;
    static constexpr float CardElixirIconBaseSize = 50;
    static constexpr float MaxPanelScreenRatio = 0.2f;

    static constexpr float RowWidth = Columns * CardBaseSize + (Columns - 1) * HorizontalSpacing;
    static constexpr float WidthEstimate = RowWidth + 2 * HorizontalSideSpacing;
    static constexpr float HeightEstimate =
        2 * CardBaseSize + VerticalTopSpacing + 3 * VerticalSpacing + ElixirBaseSize;

    explicit CardSelectDimensions(float screenHeight) : Scale(screenHeight * MaxPanelScreenRatio / HeightEstimate) {}

    /// From the middle of the panel's lower edge. The first four slots are the upper row.
    Vec2 CardPosition(int slot) const {
        const float column = static_cast<float>(slot % Columns) - (Columns - 1) / 2.f;
        const float row = slot < Columns ? 1 : 0;
        return Scale * Vec2(column * (CardBaseSize + HorizontalSpacing),
                            row * (CardBaseSize + VerticalSpacing) + CardBaseSize / 2 + VerticalSpacing);
    }

    float Scale;
    Vec2 PanelSize = Scale * Vec2(WidthEstimate, HeightEstimate);
    Vec2 GaugeSize = Scale * Vec2(RowWidth, ElixirBaseSize);
    Vec2 GaugePosition = Scale * Vec2(0, -VerticalTopSpacing);
    Vec2 CardSize = Scale * Vec2(CardBaseSize);
    Vec2 GaugeElixirIconSize = Scale * Vec2(ElixirIconBaseSize);
    Vec2 CardElixirIconSize = Scale * Vec2(CardElixirIconBaseSize);
};

} // namespace vexa
