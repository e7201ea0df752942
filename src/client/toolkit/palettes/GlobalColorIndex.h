#pragma once

namespace vexa {

/// A row of the interface's palette (assets/palettes/UiColorPaletteCollection.json).
enum class GlobalColorIndex {
    Default0, ///< White, for tinting.
    Default1, ///< Slate.
    Blue0,    ///< Light.
    Blue1,
    Blue2, ///< Deep.
    Red,
    Orange,
    Yellow,
    Green,
    Purple,
    Filler,    ///< Paper.
    NoOutline, ///< A dark well.
};

} // namespace vexa
