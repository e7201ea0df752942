/*
 * Remembers the Pressable that was pressed until the pointer goes up, so that it hears of the
 * release wherever that happens.
 */
#include "platform/engine/canvas/CanvasInput.h"

#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Pressable.h"
#include "platform/engine/input/Pointer.h"

#include <utility>

namespace vexa {

void CanvasInput::Watch(Canvas& canvas) {
    std::erase_if(_canvases, [](const Ref<Canvas>& watched) { return !watched; });
    _canvases.emplace_back(canvas);
}

void CanvasInput::Process(const Pointer& pointer) {
    if (pointer.WentDown()) {
        _pressed = PressableAt(pointer.Position());
        if (_pressed) _pressed->OnPress();
    } else if (pointer.WentUp()) {
        // Emptied before OnRelease runs, so its handler finds no press pending. The argument is
        // true only if the pointer is still over the same Pressable.
        const Ref<Pressable> released = std::exchange(_pressed, {});
        if (released) released->OnRelease(released.Get() == PressableAt(pointer.Position()));
    }
}

Pressable* CanvasInput::PressableAt(Vec2 point) const {
    const Canvas* top = nullptr;
    const Node* hit = nullptr;
    for (const Ref<Canvas>& canvas : _canvases) {
        // Equal orders are not skipped, so the canvas watched later wins if it is hit.
        if (!canvas || (top && canvas->Order() < top->Order())) continue;

        if (const Node* node = canvas->HitTest(point)) {
            top = canvas.Get();
            hit = node;
        }
    }

    Pressable* pressable = hit ? hit->GetAbove<Pressable>() : nullptr;
    // A disabled Pressable stops the press; the search does not go on to one further up.
    return pressable && pressable->IsEnabled() ? pressable : nullptr;
}

} // namespace vexa
