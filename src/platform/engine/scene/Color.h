#pragma once

#include "platform/engine/scene/Vec.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// `Color::Hex(0x38a8ff)`
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Vec4 ToVec4() const { return {R, G, B, A}; }

    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// Blends from `a` to `b`; `t` is not clamped.
constexpr Color Lerp(Color a, Color b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

/// A colour in four bytes, as vertices and pictures hold it.
struct Color32 {
    uint8_t R = 255;
    uint8_t G = 255;
    uint8_t B = 255;
    uint8_t A = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : R(r), G(g), B(b), A(a) {}
    constexpr Color32(Color c) : R(ToByte(c.R)), G(ToByte(c.G)), B(ToByte(c.B)), A(ToByte(c.A)) {}

    constexpr Color ToColor() const { return {R / 255.f, G / 255.f, B / 255.f, A / 255.f}; }

    friend constexpr bool operator==(Color32, Color32) = default;

private:
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and lround is not constexpr.
    static constexpr uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }
};

} // namespace vexa
