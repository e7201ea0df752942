#pragma once

namespace vexa {

/// The world's sorting layers, back to front.
struct SortingLayerIds {
    static constexpr int Background = -1;
    static constexpr int Default = 0;
    static constexpr int BackVisuals = 1;
    static constexpr int Entities = 2;
    static constexpr int Visuals = 3;
    static constexpr int HealthBar = 4;
    static constexpr int UILayer = 5;
};

} // namespace vexa
