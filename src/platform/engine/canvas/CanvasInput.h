#pragma once

#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Vec.h"

#include <vector>

namespace vexa {

class Canvas;
class Pointer;
class Pressable;

/// Hands the pointer's presses and releases to the `Pressable` under it.
class CanvasInput {
public:
    void Watch(Canvas& canvas);
    void Process(const Pointer& pointer);

    /// What a press at this point of the screen would reach.
    Pressable* PressableAt(Vec2 point) const;

private:
    std::vector<Ref<Canvas>> _canvases;
    Ref<Pressable> _pressed;
};

} // namespace vexa
