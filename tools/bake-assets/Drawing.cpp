/*
 * Renders SVG sprites and places finished drawings on textures. Drawings count pixels from the top
 * left, whereas atlas frames count from the bottom left, and the conversion happens in one helper
 * used by both ways of packing. A shared atlas is found by trying a range of widths and keeping
 * the cheapest layout.
 */
#include "tools/bake-assets/Drawing.h"

#include "tools/bake-assets/SvgRenderer.h"

#include <glm/common.hpp>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace vexa {
namespace {

constexpr float DefaultPixelsPerUnit = 100;
constexpr int Padding = 8;
constexpr int LargestSide = 4096;
constexpr int WidthStep = 128;

struct Layout {
    glm::ivec2 Size{};
    std::vector<glm::ivec2> Corners;
};

// Returns nothing if the drawings do not all fit at this width. Corners are in the order of the
// drawings.
std::optional<Layout> TryLayOut(std::span<const Drawing> drawings, int width) {
    std::vector<stbrp_rect> cells(drawings.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Each cell carries its padding at the right and bottom.
        cells[i].w = drawings[i].Pixels.Size().x + Padding;
        cells[i].h = drawings[i].Pixels.Size().y + Padding;
    }

    stbrp_context packer;
    // One node per pixel of width guarantees that the packer does not run out of them.
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width - Padding, LargestSide - Padding, skyline.data(), width);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;

    // The size is trimmed to what is used, with padding on all sides: a lone drawing of 20 by 10
    // sits at (8, 8) on a texture of 36 by 26. With no drawings, the padding alone keeps the
    // texture from being empty.
    Layout layout{.Size = glm::ivec2(Padding), .Corners = {}};
    for (const stbrp_rect& cell : cells) {
        layout.Corners.emplace_back(cell.x + Padding, cell.y + Padding);
        layout.Size = glm::max(layout.Size, layout.Corners.back() + glm::ivec2(cell.w, cell.h));
    }
    return layout;
}

Layout SmallestLayout(std::span<const Drawing> drawings) {
    // Counting the longer side again settles near-ties in favour of a square.
    const auto cost = [](glm::ivec2 size) { return size.x * size.y + WidthStep * std::max(size.x, size.y); };

    std::optional<Layout> best;
    for (int width = WidthStep; width <= LargestSide; width += WidthStep) {
        std::optional<Layout> layout = TryLayOut(drawings, width);
        // A wider attempt must be strictly cheaper to win, so the narrowest of equals is kept.
        if (layout && (!best || cost(layout->Size) < cost(best->Size))) best = std::move(layout);
    }
    if (!best) throw std::runtime_error("the drawings do not fit on one texture");
    return *best;
}

// On a texture 100 high, a drawing 10 high whose corner is 8 from the top gets position 82. A
// pivot on its lower edge, 10 from the top, becomes 0.
AtlasFrame FrameOf(const Drawing& drawing, glm::ivec2 corner, int textureHeight) {
    const glm::ivec2 size = drawing.Pixels.Size();
    return {.Name = drawing.Name,
            .Position = {corner.x, textureHeight - corner.y - size.y},
            .Size = size,
            .Pivot = {drawing.Pivot.x, static_cast<float>(size.y) - drawing.Pivot.y},
            .PixelsPerUnit = drawing.PixelsPerUnit};
}

} // namespace

// A missing width or height is taken from the view, and the result is rounded because a raster has
// whole pixels. The pivot is given in the SVG's own units and defaults to the centre. Any error is
// passed on with the file's name in front.
Drawing DrawSprite(SourceFolder& sources, const std::filesystem::path& file) try {
    const SvgDocument document(sources, file);
    const SvgRenderer renderer(document);
    const SvgElement root = document.Root();
    const glm::vec2 size = glm::round(glm::vec2(root.Number("width").value_or(renderer.ViewSize().x),
                                                root.Number("height").value_or(renderer.ViewSize().y)));
    const std::optional<glm::vec2> pivot = root.Point("data-pivot");

    return {.Name = file.stem().string(),
            .Pixels = renderer.Render(size),
            .Pivot = pivot ? renderer.ToPixels(*pivot, size) : size / 2.0f,
            .PixelsPerUnit = root.Number("data-pixels-per-unit").value_or(DefaultPixelsPerUnit),
            .Repeats = root.Text("data-repeat") == "true"};
} catch (const std::exception& error) {
    throw std::runtime_error(file.filename().string() + ": " + error.what());
}

BakedAtlas PackAtlas(std::span<const Drawing> drawings) {
    const Layout layout = SmallestLayout(drawings);
    Raster texture(layout.Size);
    BakedAtlas atlas;
    for (size_t i = 0; i < drawings.size(); ++i) {
        texture.Draw(drawings[i].Pixels, layout.Corners[i]);
        atlas.Frames.push_back(FrameOf(drawings[i], layout.Corners[i], layout.Size.y));
    }
    atlas.Pixels = PackedPixels::Pack(layout.Size, texture.TexturePixels());
    return atlas;
}

// There is no padding here, as it would show up as gaps between the copies of a repeated picture.
BakedAtlas PackAlone(const Drawing& drawing) {
    const glm::ivec2 size = drawing.Pixels.Size();
    return {.Pixels = PackedPixels::Pack(size, drawing.Pixels.TexturePixels()),
            .Frames = {FrameOf(drawing, {0, 0}, size.y)},
            .Repeats = drawing.Repeats};
}

} // namespace vexa
