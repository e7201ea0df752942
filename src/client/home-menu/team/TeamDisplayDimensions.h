#pragma once

#include "platform/engine/scene/Vec.h"
#include "shared/records/C.h"

namespace vexa {

/// Where things lie in the team gallery, measured from its top left corner.
struct TeamDisplayDimensions {
    static constexpr int EntityItemsPerRow = 4;
    static constexpr float CardWidth = 135;
    static constexpr float CardHeight = 135;
    static constexpr float CardHorizontalSpacing = 20;
    static constexpr float CardVerticalOffset = 150;
    static constexpr float ElixirIconOverflowBuffer = 20;
    static constexpr float LevelIconOverflowBuffer = 18;

    static constexpr float TeamOptionPanelPosition = 50;
    static constexpr float TeamInitialPosition0 = 182.5f;
    static constexpr float TeamInitialPosition1 = 332.5f;
    static constexpr float EntityTypeOptionPanelPosition = 480;
    static constexpr float CardCollectionInitialPosition = 612.5f;

    /// The first indices are the seats, and the collection follows. Locked cards lie half a row lower.
    static Vec2 GetEntityPosition(int index, bool locked) {
        const auto column = static_cast<float>(index % EntityItemsPerRow);
        const float x = (column + 1) * CardHorizontalSpacing + (column + 0.5f) * CardWidth;
        if (index < C::TeamMemberCount)
            return {x, index < EntityItemsPerRow ? -TeamInitialPosition0 : -TeamInitialPosition1};

        const int row = (index - C::TeamMemberCount) / EntityItemsPerRow;
        return {
            x, -((static_cast<float>(row) + (locked ? 0.5f : 0)) * CardVerticalOffset + CardCollectionInitialPosition)};
    }
};

} // namespace vexa
