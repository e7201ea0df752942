#pragma once

#include "client/toolkit/palettes/GlobalColorIndex.h"
#include "client/toolkit/renderers/TonedSliceRenderer.h"

namespace vexa {

/// A panel that is painted in a row of the palette and can flash white.
class CardRenderer : public TonedSliceRenderer {
public:
    GlobalColorIndex ColorIndex() const { return _colorIndex; }
    void SetColorIndex(GlobalColorIndex index) { Change(_colorIndex, index); }

    void SetWhiteTint(float tint) { Change(_whiteTint, tint); }

protected:
    CardRenderer(Node& node, std::string_view shader, GlobalColorIndex index, const CardSDF& sdf)
        : TonedSliceRenderer(node, shader, sdf), _colorIndex(index) {}

    Vec4 PaintChannel(float flags) const { return {flags, static_cast<float>(_colorIndex), _whiteTint, 0}; }

private:
    GlobalColorIndex _colorIndex;
    float _whiteTint = 0;
};

} // namespace vexa
