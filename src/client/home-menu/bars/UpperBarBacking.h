#pragma once

#include "client/toolkit/layout/Styles.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/canvas/RawImage.h"

#include <algorithm>

namespace vexa {

/// A band that fades in behind the upper bar as a page scrolls under it, to keep the bar readable.
class UpperBarBacking {
public:
    /// Add it to the page last, so that it covers what scrolls.
    explicit UpperBarBacking(Node& page)
        : _band(Put<CanvasGroup>(page, "BarBacking", Place::Strip(StretchAnchor::TopStretch, 0, Height), 0.f)) {
        Put<RawImage>(_band.GetNode(), "Body", Place::Fill(), BodyColor);
        Put<RawImage>(_band.GetNode(), "Edge", Place::Strip(StretchAnchor::BottomStretch, 0, EdgeThickness),
                      Colors::Ink);
    }

    /// `distance` is how far the page has scrolled from its top.
    void SetScrolled(float distance) const { _band.SetAlpha(std::clamp(distance / FadeDistance, 0.f, 1.f)); }

private:
    static constexpr float Height = 124;
    static constexpr float EdgeThickness = 5;
    static constexpr float FadeDistance = 40;
    static constexpr Color BodyColor = Color::Hex(0x2e2866);

    CanvasGroup& _band;
};

} // namespace vexa
