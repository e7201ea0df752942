#pragma once

#include <cairo.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace vexa {

/// Premultiplied pixels that can be drawn on, counted from the top left.
class Raster {
public:
    struct Area {
        glm::ivec2 Corner;
        glm::ivec2 Size;
    };

    explicit Raster(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    cairo_t* Pen() { return _pen.get(); }

    /// Draws `source` with its corner at `position` of the pen's current space.
    void Draw(const Raster& source, glm::vec2 position, float alpha = 1);

    /// The smallest area that holds everything visible.
    std::optional<Area> VisibleArea() const;

    /// RGBA, top row first.
    std::vector<uint8_t> TexturePixels() const;

    void SavePng(const std::filesystem::path& file) const;

private:
    cairo_surface_t* Surface() const { return cairo_get_target(_pen.get()); }
    const uint32_t* Row(int y) const;

    glm::ivec2 _size;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen;
};

} // namespace vexa
