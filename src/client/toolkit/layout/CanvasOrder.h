#pragma once

namespace vexa {

/// How the game's canvases are stacked, bottom first, with room between them.
struct CanvasOrder {
    static constexpr int Background = 0;
    static constexpr int MatchControls = 10;
    static constexpr int Ground = 20;
    static constexpr int Screens = 30;
    static constexpr int Bars = 40;
    static constexpr int PopUps = 50;
    static constexpr int Rewards = 60;
    static constexpr int Tutorial = 70;
    static constexpr int Toasts = 80;
};

} // namespace vexa
