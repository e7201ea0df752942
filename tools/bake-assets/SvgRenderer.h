#pragma once

#include "tools/bake-assets/Raster.h"
#include "tools/bake-assets/SvgDocument.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <string>

namespace vexa {

/// Draws an SVG, or one of its elements, into rasters.
class SvgRenderer {
public:
    explicit SvgRenderer(const SvgDocument& document);

    glm::vec2 ViewSize() const { return _viewSize; }

    /// Where a point of the view box lands, counted from the top left, when the whole is drawn at `size`.
    glm::vec2 ToPixels(glm::vec2 point, glm::vec2 size) const;

    /// Draws the element with that id, or everything, into a frame of `size`.
    Raster Render(glm::vec2 size, const std::string& id = {}) const;

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle;
    glm::vec2 _viewCorner{};
    glm::vec2 _viewSize{};
};

} // namespace vexa
