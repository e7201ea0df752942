/*
 * Wraps a cairo image surface that is reached through its drawing context. The context is the sole
 * owner kept, and reading pixels goes through one row accessor that flushes pending drawing first.
 * Pixels are 32-bit premultiplied values in the machine's byte order.
 */
#include "tools/bake-assets/Raster.h"

#include <glm/common.hpp>

#include <stdexcept>

namespace vexa {
namespace {

cairo_t* PenOnNewSurface(glm::ivec2 size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    cairo_t* pen = cairo_create(surface);
    // The context holds its own reference, so this gives up ours and the surface lives exactly as
    // long as something refers to it.
    cairo_surface_destroy(surface);
    return pen;
}

} // namespace

Raster::Raster(glm::ivec2 size) : _size(size), _pen(PenOnNewSurface(size), cairo_destroy) {
    // Cairo reports failures through error objects, not null. A surface that could not be made,
    // for example with a negative size, passes its status on to the context, so one check covers
    // both.
    if (const cairo_status_t status = cairo_status(Pen())) throw std::runtime_error(cairo_status_to_string(status));
}

void Raster::Draw(const Raster& source, glm::vec2 position, float alpha) {
    cairo_set_source_surface(Pen(), source.Surface(), position.x, position.y);
    cairo_paint_with_alpha(Pen(), alpha);
}

std::optional<Raster::Area> Raster::VisibleArea() const {
    // Both corners start beyond the opposite end, so the first visible pixel sets them. If none is
    // found, the last one stays at -1.
    glm::ivec2 first = _size;
    glm::ivec2 last(-1);
    for (int y = 0; y < _size.y; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < _size.x; ++x) {
            // Premultiplied colour is zero wherever alpha is, so comparing the whole pixel is
            // enough.
            if (row[x] == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return std::nullopt;
    // Both corners are inclusive: columns 3 to 5 are 3 wide.
    return Area{first, last - first + 1};
}

std::vector<uint8_t> Raster::TexturePixels() const {
    std::vector<uint8_t> pixels(sizeof(uint32_t) * _size.x * _size.y);
    uint8_t* next = pixels.data();
    for (int y = 0; y < _size.y; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < _size.x; ++x) {
            // Shifting the value, not copying bytes, gives the same result on any byte order. The
            // value 0x80000080 becomes 0, 0, 128, 128. Rows are written without the surface's
            // stride.
            const uint32_t argb = row[x];
            *next++ = static_cast<uint8_t>(argb >> 16);
            *next++ = static_cast<uint8_t>(argb >> 8);
            *next++ = static_cast<uint8_t>(argb);
            *next++ = static_cast<uint8_t>(argb >> 24);
        }
    }
    return pixels;
}

void Raster::SavePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Rows may be padded, so they are found by the stride and not by the width.
const uint32_t* Raster::Row(int y) const {
    cairo_surface_flush(Surface());
    const unsigned char* data = cairo_image_surface_get_data(Surface());
    return reinterpret_cast<const uint32_t*>(data + ptrdiff_t{y} * cairo_image_surface_get_stride(Surface()));
}

} // namespace vexa
