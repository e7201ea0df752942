/*
 * Hands the text of a finished SvgDocument to librsvg and draws all of it, or one element, through
 * cairo. The constructor works out the view box, which ToPixels uses to follow the same fit that
 * the drawing gets.
 */
#include "tools/bake-assets/SvgRenderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <stdexcept>

namespace vexa {
namespace {

void ThrowIf(GError* error) {
    if (!error) return;

    // Copied first, because the message is freed with the error.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

} // namespace

SvgRenderer::SvgRenderer(const SvgDocument& document) : _handle(nullptr, g_object_unref) {
    const SvgElement root = document.Root();
    if (const std::vector<float> box = root.Numbers("viewBox", 4); !box.empty()) {
        _viewCorner = {box[0], box[1]};
        _viewSize = {box[2], box[3]};
    } else {
        _viewSize = {root.Number("width").value_or(0), root.Number("height").value_or(0)};
    }
    // ToPixels divides by both sides.
    if (_viewSize.x <= 0 || _viewSize.y <= 0) throw std::runtime_error("the drawing has no size");

    const std::string text = document.Text();
    GError* error = nullptr;
    _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    ThrowIf(error);
}

glm::vec2 SvgRenderer::ToPixels(glm::vec2 point, glm::vec2 size) const {
    // The smaller scale fits the whole view, and the rest centres it. A 100 by 50 view drawn at
    // 200 by 200 is scaled by 2, so its top left corner lands on (0, 50).
    const float scale = std::min(size.x / _viewSize.x, size.y / _viewSize.y);
    return (point - _viewCorner - _viewSize / 2.0f) * scale + size / 2.0f;
}

Raster SvgRenderer::Render(glm::vec2 size, const std::string& id) const {
    // The raster is rounded up to whole pixels while the frame keeps the exact size, so the scale
    // still agrees with ToPixels.
    Raster raster(glm::ceil(size));
    const RsvgRectangle frame{0, 0, size.x, size.y};
    const std::string fragment = '#' + id;

    GError* error = nullptr;
    rsvg_handle_render_layer(_handle.get(), raster.Pen(), id.empty() ? nullptr : fragment.c_str(), &frame, &error);
    ThrowIf(error);
    return raster;
}

} // namespace vexa
