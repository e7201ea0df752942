#pragma once

#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/Rect.h"

#include <memory>
#include <string>

namespace vexa {

/// One drawing on a texture. Its frame is the page that it was drawn on; the texture may hold only the painted part.
struct Sprite {
    std::string Name;
    std::shared_ptr<const Texture> Page;
    /// Where the painted part lies on the texture.
    Rect Uv = Rect::Unit();
    /// The frame's size in pixels.
    Vec2 Size{1};
    /// Where the painted part lies in the frame, as fractions of it.
    Rect Painted = Rect::Unit();
    /// The point of the frame that sits on a world node, as fractions of it.
    Vec2 Pivot{0.5f};
    float PixelsPerUnit = 100;

    Vec2 WorldSize() const { return Size / PixelsPerUnit; }

    /// Where the painted part goes when the whole frame fills `frame`.
    Rect PaintedWithin(const Rect& frame) const { return {frame.At(Painted.Min), frame.At(Painted.Max)}; }
};

} // namespace vexa
