/*
 * Serves glyphs from a cache per weight, and on a miss renders the distance field and copies it
 * into one shared atlas. When the atlas runs full, both weights lose their cached glyphs together
 * and the generation goes up, so that holders of old coordinates can notice.
 */
#include "platform/engine/text/FontLibrary.h"

#include <algorithm>

namespace vexa {
namespace {

// Indexed by `FontWeight`, so the order must match the enum: Black is 0, Bold is 1.
constexpr std::array FontFiles = {"Mplus2-Black.otf", "Mplus2-Bold.otf"};

} // namespace

Font& FontLibrary::GetFont(FontWeight weight) {
    const auto index = static_cast<size_t>(weight);
    std::optional<Font>& font = _typefaces[index].File;
    if (!font) font.emplace(_folder / FontFiles[index]);
    return *font;
}

FontLibrary::Glyph FontLibrary::GetGlyph(FontWeight weight, uint32_t glyphId) {
    auto& glyphs = _typefaces[static_cast<size_t>(weight)].Glyphs;
    if (const auto found = glyphs.find(glyphId); found != glyphs.end()) return found->second;

    const Glyph glyph = Pack(GetFont(weight).RenderField(glyphId));
    // Stored only after packing, which may have emptied this very map; an earlier entry would be
    // lost.
    glyphs.emplace(glyphId, glyph);
    return glyph;
}

Texture& FontLibrary::EditableAtlas() {
    if (!_atlas) _atlas.emplace(Bitmap(AtlasWidth, AtlasHeight, 1));
    return *_atlas;
}

FontLibrary::Glyph FontLibrary::Pack(const GlyphField& field) {
    const Bitmap& distances = field.Distances;
    if (_shelfUsed + distances.Width > AtlasWidth) {
        _shelfTop += _shelfHeight;
        _shelfHeight = _shelfUsed = 0;
    }
    if (_shelfTop + distances.Height > AtlasHeight) EmptyAtlas();

    Bitmap& pixels = EditableAtlas().Edit();
    for (int row = 0; row < distances.Height; ++row) {
        std::copy_n(distances.Row(row), distances.Width, pixels.Row(_shelfTop + row) + _shelfUsed);
    }

    const Vec2 size(distances.Width, distances.Height);
    const Vec2 atlasSize(AtlasWidth, AtlasHeight);
    // Shelves are counted from the top but `Uv` from the bottom: a field 100 high on the first
    // shelf has its lower edge at 1024 - 0 - 100 = 924.
    const Vec2 corner(_shelfUsed, AtlasHeight - _shelfTop - distances.Height);
    const float em = Font::FieldPixelsPerEm;

    _shelfUsed += distances.Width;
    _shelfHeight = std::max(_shelfHeight, distances.Height);
    return {Rect::FromSize(Vec2(field.Left, field.Top - distances.Height) / em, size / em),
            Rect::FromSize(corner / atlasSize, size / atlasSize)};
}

void FontLibrary::EmptyAtlas() {
    std::ranges::fill(EditableAtlas().Edit().Pixels, uint8_t{0});
    for (Typeface& typeface : _typefaces) typeface.Glyphs.clear();
    _shelfTop = _shelfHeight = _shelfUsed = 0;
    ++_generation;
}

} // namespace vexa
