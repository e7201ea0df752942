#pragma once

#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/Rect.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/TextStyle.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace vexa {

/// The game's fonts and the one texture that holds their glyphs. Fonts are opened and glyphs rendered on first use.
class FontLibrary {
public:
    static constexpr int AtlasWidth = 2048;
    static constexpr int AtlasHeight = 1024;

    struct Glyph {
        /// In ems from the pen; empty for a glyph that draws nothing.
        Rect Area;
        Rect Uv;
    };

    explicit FontLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

    Font& GetFont(FontWeight weight);
    Glyph GetGlyph(FontWeight weight, uint32_t glyphId);

    const Texture& Atlas() { return EditableAtlas(); }

    /// Goes up when the atlas was full and has been emptied, which voids every glyph handed out before.
    int Generation() const { return _generation; }

private:
    struct Typeface {
        std::optional<Font> File;
        std::unordered_map<uint32_t, Glyph> Glyphs;
    };

    Texture& EditableAtlas();
    Glyph Pack(const GlyphField& field);
    void EmptyAtlas();

    std::filesystem::path _folder;
    std::array<Typeface, 2> _typefaces;
    std::optional<Texture> _atlas;
    int _generation = 0;

    // Glyphs are packed left to right on shelves.
    int _shelfTop = 0;
    int _shelfHeight = 0;
    int _shelfUsed = 0;
};

} // namespace vexa
