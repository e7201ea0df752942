/*
 * Converts between screen and world through the visible area, and draws the world in one or two
 * passes around an event.
 */
#include "platform/engine/render/Camera.h"

#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

#include <climits>

namespace vexa {

Vec2 Camera::PixelSize() const {
    return _target ? _target->Size() : GetEngine().PixelSize();
}

Rect Camera::VisibleArea() const {
    const Vec2 shape = _target ? _target->Size() : GetEngine().ScreenSize();
    // The height is fixed and the width follows the shape: size 5 on 1600 by 900 gives about 17.8
    // by 10 units.
    return Rect::Around(Vec2(0), shape * (2 * _size / shape.y));
}

Vec2 Camera::ScreenToWorld(Vec2 screenPosition) const {
    return GetNode().ToWorld().Apply(VisibleArea().At(screenPosition / GetEngine().ScreenSize()));
}

Vec2 Camera::WorldToScreen(Vec2 worldPosition) const {
    const Rect area = VisibleArea();
    return (GetNode().ToWorld().Inverse().Apply(worldPosition) - area.Min) / area.Size() * GetEngine().ScreenSize();
}

void Camera::Render(Batcher& batcher) {
    batcher.SetTarget(_target.get());
    // A texture is cleared even without a background, to transparent; only the screen can keep
    // what is there.
    if (_background || _target) batcher.Clear(_background.value_or(Color::Clear()));

    const auto draw = [&](int firstLayer, int lastLayer) {
        batcher.SetView(VisibleArea(), GetNode().ToWorld());
        return GetEngine().GetGraphics().DrawWorld(batcher, _mask, firstLayer, lastLayer);
    };
    _sawNothing = draw(INT_MIN, _lastProcessedLayer.value_or(INT_MAX)) == 0;
    Rendered.Raise(batcher);

    if (_lastProcessedLayer) {
        // A handler of `Rendered` may have left another target or view, so both are set again.
        batcher.SetTarget(_target.get());
        draw(*_lastProcessedLayer + 1, INT_MAX);
    }
}

} // namespace vexa
