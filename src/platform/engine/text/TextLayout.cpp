/*
 * Shapes a text once and then breaks, fits and places it for a given style and box. `SetText` must
 * come first, as the other methods read the glyphs it shaped. Widths and lines are kept in ems, so
 * trying another size only means dividing the box by it. `FitSize` leaves behind the lines that
 * belong to the size it returns, and `Arrange` and `CaretPosition` rely on that.
 */
#include "platform/engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace vexa {
namespace {

// In ems. Lines are centred on their capitals, which is what looks right on a button.
constexpr float CapitalHeight = 0.72f;
constexpr float StrokeRoom = 0.08f;

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShare = 0.3f;
/// A text shrinks as far as this to keep its words whole.
constexpr float WholeWordShare = 0.75f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

constexpr std::string_view GreenTag = "<color=\"green\">";
constexpr std::string_view EndTag = "</color>";
constexpr Color Green = Color::Hex(0x8df05a);

float SideRoom(const TextStyle& style) {
    return style.Ink.A > 0 ? StrokeRoom : 0;
}

float LimitOf(float side) {
    return side > 0 ? side : Unlimited;
}

/// As in the middle of "FriendPoints".
bool IsHump(char before, char after) {
    return before >= 'a' && before <= 'z' && after >= 'A' && after <= 'Z';
}

/// 0 for the first of three alignments, a half for the middle one and 1 for the last.
float ShareOf(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

float LineStart(const TextStyle& style, const Rect& box, float widthInEms, float size) {
    const float spare = box.Width() - (widthInEms + 2 * SideRoom(style)) * size;
    // `spare` turns negative when the text is too wide, and centred text then sticks out equally
    // on both sides.
    return box.Min.x + SideRoom(style) * size + spare * ShareOf(style.Align);
}

} // namespace

void TextLayout::SetText(Font& font, std::string_view text, bool hasMarkup) {
    _colors.clear();
    if (hasMarkup) {
        // Tags go before shaping, so that glyph offsets and colour changes both count bytes of the
        // stripped `_text`.
        StripMarkup(text);
    } else {
        _text = text;
    }
    font.Shape(_text, _shaped);
}

void TextLayout::StripMarkup(std::string_view text) {
    _text.clear();
    while (!text.empty()) {
        if (text.starts_with(GreenTag)) {
            _colors.push_back({_text.size(), Green});
            text.remove_prefix(GreenTag.size());
        } else if (text.starts_with(EndTag)) {
            // Tags do not nest: an end tag goes back to no colour of its own, whatever came
            // before.
            _colors.push_back({_text.size(), std::nullopt});
            text.remove_prefix(EndTag.size());
        } else {
            _text += text.front();
            text.remove_prefix(1);
        }
    }
}

std::optional<Color> TextLayout::FillAt(size_t byteOffset) const {
    // Finds the first change after the offset; the one before it applies. Of several changes at
    // one offset the last wins.
    const auto next = std::ranges::upper_bound(_colors, byteOffset, {}, &ColorChange::ByteOffset);
    return next == _colors.begin() ? std::nullopt : (next - 1)->Fill;
}

Vec2 TextLayout::Measure(const TextStyle& style, float width) {
    // Wrapped text may get smaller so as not to cut a word, and then it is measured at the size that it is drawn.
    const float size = style.Fit == TextFit::Wrap ? FitSize(style, {width, 0}) : style.Size;
    return BreakLines(style, LimitOf(width) / size) * size;
}

Vec2 TextLayout::BreakLines(const TextStyle& style, float width) {
    const float room = 2 * SideRoom(style);
    // Without wrapping, lines end only at a newline. The room for the stroke is taken off the
    // limit here and added back to the width below.
    const float limit = style.Fit == TextFit::Wrap ? width - room : Unlimited;

    _lines.clear();
    float widest = 0;
    for (size_t next = 0; next < _shaped.size();) {
        _lines.push_back(TakeLine(next, limit));
        widest = std::max(widest, _lines.back().Width + room);
    }
    return {widest, static_cast<float>(_lines.size()) * LineHeight};
}

// Takes one line of glyphs from `next` and moves `next` to where the following line begins.
TextLayout::Line TextLayout::TakeLine(size_t& next, float width) const {
    Line line{next, next, 0};
    std::optional<Line> upToLastSpace;
    std::optional<Line> upToLastHump;

    for (; line.End < _shaped.size() && CharacterOf(line.End) != '\n'; ++line.End) {
        const float advance = _shaped[line.End].Advance;
        // Saved before the capital's advance is added, so the saved line ends just before it.
        if (line.End > line.Begin && IsHump(CharacterOf(line.End - 1), CharacterOf(line.End))) upToLastHump = line;

        if (CharacterOf(line.End) == ' ') {
            // A space never forces a break itself, so it may hang over the edge. The second
            // condition below gives each line at least one glyph, without which a very narrow box
            // would never let `next` advance.
            upToLastSpace = line;
        } else if (line.Width + advance > width && line.End > line.Begin) {
            // A word that is wider than the box is cut before a capital within it, or else where it runs out.
            line = upToLastHump.value_or(line);
            // A break at a space skips it: in "ab cd" the line ends at 2 and the next begins at 3.
            // After a cut both are the same index, which is how `FitSize` recognises a cut word.
            next = upToLastSpace ? upToLastSpace->End + 1 : line.End;
            return upToLastSpace.value_or(line);
        }
        line.Width += advance;
    }
    // Skips the newline, or steps past the end, which stops the loop in `BreakLines`.
    next = line.End + 1;
    return line;
}

float TextLayout::FitSize(const TextStyle& style, Vec2 box) {
    const Vec2 limit(LimitOf(box.x), LimitOf(box.y));
    const auto cutsAWordAt = [&](float size) {
        BreakLines(style, limit.x / size);
        const auto runsOn = [](const Line& line, const Line& next) { return line.End == next.Begin; };
        return std::ranges::adjacent_find(_lines, runsOn) != _lines.end();
    };

    // Shrinks for whole words only if they fit at three quarters of the size; otherwise the text
    // stays large and is cut. As 0.95 to the sixth is 0.735, this takes six steps at most.
    float size = style.Size;
    if (style.Fit == TextFit::Wrap && !cutsAWordAt(size * WholeWordShare)) {
        while (cutsAWordAt(size)) size *= ShrinkStep;
    }
    Vec2 extent = BreakLines(style, limit.x / size);

    // Without wrapping the lines do not depend on the size, so one division is enough: 10 ems in a
    // box 200 wide give 20.
    if (style.Fit == TextFit::Shrink && extent.x * size > limit.x) return limit.x / extent.x;

    // A lower size also fits more on a line, so the lines are broken anew at each step. It gives
    // up near 0.3 of the style's size, even if the text is still too high.
    while (style.Fit == TextFit::Wrap && extent.y * size > limit.y && size > style.Size * SmallestShare) {
        size *= ShrinkStep;
        extent = BreakLines(style, limit.x / size);
    }
    return size;
}

float TextLayout::Arrange(const TextStyle& style, const Rect& box) {
    _placed.clear();
    // `FitSize` divides by the size, so zero must not get there.
    if (style.Size <= 0 || _shaped.empty()) return 0;

    const float size = FitSize(style, box.Size());
    const float height = static_cast<float>(_lines.size()) * LineHeight * size;
    const float top = box.Max.y - (box.Height() - height) * ShareOf(style.VerticalAlign);
    // Puts the first baseline (1.25 + 0.72) / 2 = 0.985 ems below the top, which leaves 0.265
    // above the capitals and below the baseline.
    Vec2 pen(0, top - (LineHeight + CapitalHeight) / 2 * size);

    for (const Line& line : _lines) {
        pen.x = LineStart(style, box, line.Width, size);
        for (size_t i = line.Begin; i < line.End; ++i) {
            // Without the cast, bytes from 0x80 up could be negative and pass for blanks. Blanks
            // still move the pen.
            const bool isBlank = static_cast<unsigned char>(CharacterOf(i)) <= ' ';
            if (!isBlank) _placed.push_back({_shaped[i].Id, pen, FillAt(_shaped[i].ByteOffset)});
            pen.x += _shaped[i].Advance * size;
        }
        pen.y -= LineHeight * size;
    }
    return size;
}

float TextLayout::CaretPosition(const TextStyle& style, const Rect& box, size_t byteOffset) {
    const float size = FitSize(style, box.Size());
    float x = LineStart(style, box, _lines.empty() ? 0 : _lines.front().Width, size);
    for (const ShapedGlyph& glyph : _shaped) {
        // An offset at or past the end adds up every advance and gives the end of the text.
        if (glyph.ByteOffset < byteOffset) x += glyph.Advance * size;
    }
    return x;
}

} // namespace vexa
