/*
 * Fades a graphic from clear to `ShadeColor` through a single tween, which a new `Play` replaces.
 */
#pragma once

#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {

/// Dims the screen behind a pop-up.
class DarkShadePopup {
public:
    static constexpr Color ShadeColor{0, 0, 0, 0.7f};

    explicit DarkShadePopup(Graphic& shade) : _shade(shade) {}

    void Play() {
        // Set at once, so that a shade left dark by an earlier showing does not flash before the
        // fade.
        _shade.SetColor(Color::Clear());
        _animation.Replace(_shade.GetNode().Play(ColorTo(_shade, ShadeColor, Duration, Ease::OutExpo)));
    }

    void Stop() const { _animation.Stop(); }

private:
    static constexpr float Duration = 1.0f / 6;

    Graphic& _shade;
    Tween _animation;
};

} // namespace vexa
