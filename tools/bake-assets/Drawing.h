#pragma once

#include "platform/engine/assets/BakedAtlas.h"
#include "tools/bake-assets/Raster.h"
#include "tools/bake-assets/SourceFolder.h"

#include <filesystem>
#include <span>
#include <string>

namespace vexa {

/// A rendered sprite or part of a figure, on its way into an atlas.
struct Drawing {
    std::string Name;
    Raster Pixels;
    glm::vec2 Pivot{}; ///< In pixels from the top left.
    float PixelsPerUnit = 1;
    bool Repeats = false;
};

/// Renders an SVG at the size that it asks for.
Drawing DrawSprite(SourceFolder& sources, const std::filesystem::path& file);

/// Puts the drawings on one texture with clear pixels between them. The frames are in the drawings' order.
BakedAtlas PackAtlas(std::span<const Drawing> drawings);

/// Gives the drawing a texture to itself, edge to edge.
BakedAtlas PackAlone(const Drawing& drawing);

} // namespace vexa
