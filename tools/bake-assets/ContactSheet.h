#pragma once

#include "tools/bake-assets/RiggedSkeleton.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vexa {

/// A grid of named pictures, for judging drawings and animations side by side.
class ContactSheet {
public:
    /// The drawing must outlive the sheet.
    void AddSprite(const Drawing& drawing);

    /// Adds `frames` evenly spaced moments of an animation. The skeleton must outlive the sheet.
    void AddAnimation(const RiggedSkeleton& skeleton, const SkeletonSkin& skin, const std::string& animation,
                      int frames, const std::string& caption);

    /// `cellSide` is in pixels. With no number of `columns`, the sheet picks one.
    void Save(const std::filesystem::path& file, int cellSide, int columns) const;

private:
    struct Cell {
        std::string Caption;
        /// Paints within a square of the given side, whose centre is the origin.
        std::function<void(Raster& sheet, float side)> Paint;
    };

    std::vector<Cell> _cells;

    // All poses are shown at one scale, so that sizes and ground lines can be compared.
    glm::vec2 _lowest{0};
    glm::vec2 _highest{0};
};

} // namespace vexa
