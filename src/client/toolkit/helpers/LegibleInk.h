#pragma once

#include "platform/engine/text/TextStyle.h"

namespace vexa {

/// The stroke for letters of a colour: white for dark ones, pure red among them, which the usual ink would swallow.
constexpr Color LegibleInk(Color letters) {
    constexpr float DarkestInked = 0.25f;
    const float luminance = 0.2126f * letters.R + 0.7152f * letters.G + 0.0722f * letters.B;
    return luminance < DarkestInked ? Color::White() : TextStyle().Ink;
}

} // namespace vexa
