/*
 * Keeps two independent switches for the look of a panel, which subclasses read when they pack the
 * flags of their vertices.
 */
#pragma once

#include "client/toolkit/renderers/SliceRenderer.h"

namespace vexa {

/// A panel that can be darkened and grayed out.
class TonedSliceRenderer : public SliceRenderer {
public:
    bool IsDarkened() const { return _darken; }
    void SetDarkenState(bool darken) { Change(_darken, darken); }

    bool IsGrayScale() const { return _grayScale; }
    void SetGrayScaleState(bool grayScale) { Change(_grayScale, grayScale); }

    // Sets both switches either way, so it overwrites whatever the separate setters chose before.
    void SetAvailability(bool isUnavailable) override {
        SetDarkenState(isUnavailable);
        SetGrayScaleState(isUnavailable);
    }

protected:
    using SliceRenderer::SliceRenderer;

private:
    bool _darken = false;
    bool _grayScale = false;
};

} // namespace vexa
