#pragma once

#include "platform/engine/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace vexa {

/// One glyph of a shaped text, measured in ems.
struct ShapedGlyph {
    uint32_t Id = 0;
    /// Where its character starts in the text.
    uint32_t ByteOffset = 0;
    float Advance = 0;
};

/// A glyph's signed distance field.
struct GlyphField {
    Bitmap Distances;
    /// The top left corner, in pixels right of and above the pen.
    int Left = 0;
    int Top = 0;
};

/// A font file, which shapes text with kerning and renders glyphs as distance fields.
class Font {
public:
    static constexpr int FieldPixelsPerEm = 64;
    /// How many pixels a field reaches beyond the outline: enough for a stroke and a drop shadow.
    static constexpr int FieldSpread = 14;

    /// Throws when the file cannot be read as a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Replaces the contents of `glyphs`.
    void Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs);

    GlyphField RenderField(uint32_t glyphId);

private:
    struct Shaper;
    struct Rasterizer;

    std::filesystem::path _file;
    std::unique_ptr<Shaper> _shaper;
    std::unique_ptr<Rasterizer> _rasterizer;
};

} // namespace vexa
