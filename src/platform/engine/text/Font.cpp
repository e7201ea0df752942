/*
 * Turns text into placed glyphs with HarfBuzz, and single glyphs into distance fields with
 * FreeType. `Shape` gives the glyph ids that `RenderField` takes; both libraries read the same
 * file, so the ids agree. The two sides share nothing else, and the FreeType side is opened only
 * when the first field is asked for.
 */
#include "platform/engine/text/Font.h"

#include "platform/engine/text/DistanceField.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>

namespace vexa {
namespace {

constexpr int Oversampling = 7;

int InFieldPixels(int pixels) {
    return pixels / Oversampling;
}

// The deleter is a type without state, so the pointer is no larger than a plain one.
template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { Release(handle); })>;

[[noreturn]] void FailToRead(const std::filesystem::path& file) {
    throw std::runtime_error("Cannot read the font " + file.string());
}

} // namespace

struct Font::Shaper {
    explicit Shaper(const std::filesystem::path& file) {
        // The font holds its own reference to the face, and the face to the blob, so these two may
        // be released at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        // HarfBuzz reports no error for a file it cannot read, but hands back an empty face
        // without glyphs.
        if (hb_face_get_glyph_count(face.get()) == 0) FailToRead(file);

        Face.reset(hb_font_create(face.get()));
        UnitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
    }

    Owned<hb_font_t, hb_font_destroy> Face;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
    float UnitsPerEm = 0;
};

struct Font::Rasterizer {
    explicit Rasterizer(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) FailToRead(file);
        // Owned before the face is opened, so that a failure there still releases the library.
        Library.reset(library);

        if (FT_New_Face(library, file.c_str(), 0, &Face) != 0) FailToRead(file);
        FT_Set_Pixel_Sizes(Face, 0, FieldPixelsPerEm * Oversampling);
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    FT_Face Face = nullptr; // the library owns it
};

Font::Font(const std::filesystem::path& file) : _file(file), _shaper(std::make_unique<Shaper>(file)) {}

Font::~Font() = default;

void Font::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_t* buffer = _shaper->Buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);

    // Joined letters turn into a blot under a thick stroke.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper->Face.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);

    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        // The font's scale is left at HarfBuzz's default of units per em, so this division gives
        // the advance in ems.
        const float advance = static_cast<float>(positions[i].x_advance) / _shaper->UnitsPerEm;
        // After shaping, `codepoint` holds a glyph id and no longer a character; `cluster` is a
        // byte offset into `text`.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, advance});
    }
}

GlyphField Font::RenderField(uint32_t glyphId) {
    if (!_rasterizer) _rasterizer = std::make_unique<Rasterizer>(_file);
    const FT_Face face = _rasterizer->Face;

    // The field is taken from a large picture. FreeType's own has holes where strokes overlap, or, when it works from a
    // picture too, is slow enough to be seen as a hitch when a screen first shows its text.
    if (FT_Load_Glyph(face, glyphId, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_GlyphSlotRec& glyph = *face->glyph;
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // A glyph without ink, such as a space, has no field.
    if (width == 0) return {};

    // The field must start on a whole field pixel, so `x` and `y` take up what the division drops.
    // With both bearings at 10, `left` is 1 - FieldSpread and `x` is the margin plus 3, while
    // `top` is 1 + FieldSpread and `y` is the margin minus 3.
    const int left = InFieldPixels(glyph.bitmap_left) - FieldSpread;
    const int top = InFieldPixels(glyph.bitmap_top) + FieldSpread;
    const int x = glyph.bitmap_left - left * Oversampling;
    const int y = top * Oversampling - glyph.bitmap_top;
    const int margin = FieldSpread * Oversampling;

    Bitmap coverage(x + width + margin, y + height + margin, 1);
    for (int row = 0; row < height; ++row) {
        // Rows are stepped by FreeType's pitch, which may differ from the width.
        std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, width, coverage.Row(y + row) + x);
    }
    return {DistanceFieldOf(coverage, Oversampling, FieldSpread), left, top};
}

} // namespace vexa
