#pragma once

#include "platform/engine/text/TextStyle.h"

namespace vexa {

/// The palette's colours, for what is not painted by a row of it: gauges and letters.
struct Colors {
    static constexpr Color Ink = Color::Hex(0x1b1433);
    static constexpr Color Blue = Color::Hex(0x38a8ff);
    static constexpr Color Red = Color::Hex(0xff5a5f);
    static constexpr Color Yellow = Color::Hex(0xffd02e);
    static constexpr Color Green = Color::Hex(0x6bd640);
    static constexpr Color Purple = Color::Hex(0xa45cff);
    static constexpr Color Slate = Color::Hex(0x453f8c);
    static constexpr Color Paper = Color::Hex(0xfff3dc);
    /// For letters that matter less than their neighbours.
    static constexpr Color Muted = Color::Hex(0xc9c4f2);
};

/// The game's kinds of text.
struct TextStyles {
    static constexpr TextStyle Headline{.Size = 72};
    static constexpr TextStyle Title{.Size = 42};
    static constexpr TextStyle Heading{.Size = 34};
    static constexpr TextStyle Normal{.Size = 28};
    /// Nothing is set smaller than this.
    static constexpr TextStyle Small{.Size = 21};

    /// Running text on a coloured panel.
    static constexpr TextStyle Body{.Size = 24, .Weight = FontWeight::Bold, .Fit = TextFit::Wrap};
    /// Running text on paper: ink, with no stroke.
    static constexpr TextStyle Reading{.Size = 24,
                                       .Fill = Colors::Ink,
                                       .Ink = Color::Clear(),
                                       .Weight = FontWeight::Bold,
                                       .Align = TextAlign::Left,
                                       .VerticalAlign = TextVerticalAlign::Top,
                                       .Fit = TextFit::Wrap};
};

} // namespace vexa
