#pragma once

#include "platform/engine/scene/Rect.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/TextStyle.h"

#include <optional>
#include <span>
#include <string>

namespace vexa {

/// Where the glyphs of a text go. It keeps its memory, so a counter that changes every frame allocates nothing.
class TextLayout {
public:
    struct PlacedGlyph {
        uint32_t Id = 0;
        /// On the baseline.
        Vec2 Pen{0};
        /// Set by markup.
        std::optional<Color> Fill;
    };

    static constexpr float LineHeight = 1.25f;

    void SetText(Font& font, std::string_view text, bool hasMarkup);

    /// The size of the text, at the style's own size; lines break at `width` if the style wraps.
    Vec2 Measure(const TextStyle& style, float width);

    /// Fills `Glyphs` and returns the size of an em, which is less than the style's if the text had to shrink.
    float Arrange(const TextStyle& style, const Rect& box);

    /// Where the character at `byteOffset` starts, on a text of one line.
    float CaretPosition(const TextStyle& style, const Rect& box, size_t byteOffset);

    /// Spaces are left out.
    std::span<const PlacedGlyph> Glyphs() const { return _placed; }

private:
    struct ColorChange {
        size_t ByteOffset = 0;
        std::optional<Color> Fill;
    };

    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
    };

    void StripMarkup(std::string_view text);
    std::optional<Color> FillAt(size_t byteOffset) const;
    char CharacterOf(size_t glyph) const { return _text[_shaped[glyph].ByteOffset]; }

    /// These work in ems.
    Vec2 BreakLines(const TextStyle& style, float width);
    Line TakeLine(size_t& next, float width) const;

    float FitSize(const TextStyle& style, Vec2 box);

    std::string _text;
    std::vector<ColorChange> _colors;
    std::vector<ShapedGlyph> _shaped;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _placed;
};

} // namespace vexa
