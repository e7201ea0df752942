#pragma once

#include "client/toolkit/effects/SpriteItem.h"

namespace vexa {

/// A sprite whose strokes appear one after the other as the cut-off rises: Ospo's paint symbol.
class SpriteCutoffEffect final : public SpriteItem {
public:
    SpriteCutoffEffect(Node& node, const EffectTemplate& look) : SpriteItem(node, look, "cutoff-sprite") {}

    void SetColor(Color color) { _renderer.SetColor(color); }
    void SetCutoff(float cutoff) { _renderer.SetValue("_Cutoff", cutoff); }

    void OspoPaintPunchAnimation();
    void OspoPaintSuccessAnimation() { Completed(); }
    void OspoPaintFailureAnimation() { Completed(); }
};

} // namespace vexa
