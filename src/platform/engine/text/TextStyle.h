#pragma once

#include "platform/engine/scene/Color.h"

namespace vexa {

enum class FontWeight { Black, Bold };
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// What a text does when it is larger than its box. A side of the box that is zero sets no limit.
enum class TextFit {
    Overflow,
    /// Gets smaller until it is narrow enough.
    Shrink,
    /// Breaks its lines, and gets smaller until it is low enough.
    Wrap,
};

/// How a label looks. The modifiers return copies: `TitleText.Sized(40).Aligned(TextAlign::Left)`.
struct TextStyle {
    /// The height of an em.
    float Size = 28;
    Color Fill{1, 1, 1, 1};
    /// The colour of the stroke and the drop shadow; there are none when it is clear.
    Color Ink{0.106f, 0.078f, 0.2f, 1};
    FontWeight Weight = FontWeight::Black;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    TextFit Fit = TextFit::Shrink;
    /// Whether `<color="green">…</color>` colours its contents. Never set it for a text that a player wrote.
    bool HasMarkup = false;

    template <class Value>
    constexpr TextStyle With(Value TextStyle::* field, Value value) const {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }

    constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    constexpr TextStyle Colored(Color fill) const { return With(&TextStyle::Fill, fill); }
    constexpr TextStyle Aligned(TextAlign align) const { return With(&TextStyle::Align, align); }
    constexpr TextStyle Aligned(TextVerticalAlign align) const { return With(&TextStyle::VerticalAlign, align); }
    constexpr TextStyle Fitted(TextFit fit) const { return With(&TextStyle::Fit, fit); }
    constexpr TextStyle WithMarkup() const { return With(&TextStyle::HasMarkup, true); }
};

} // namespace vexa
