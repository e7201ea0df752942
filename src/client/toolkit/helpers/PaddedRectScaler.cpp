/*
 * Sets a node's scale and touch padding together, from a ratio or a shrink in units.
 */
#include "client/toolkit/helpers/PaddedRectScaler.h"

#include "platform/engine/canvas/Graphic.h"

namespace vexa {

void PaddedRectScaler::ScaleByRatio(float scale) const {
    _node.SetScale(scale);
    if (auto* graphic = _node.Get<Graphic>()) graphic->SetHitPadding(_node.Size() * (scale - 1) / 2.f);
}

void PaddedRectScaler::ScaledByValue(float value) const {
    const float longest = std::max(_node.Size().x, _node.Size().y);
    // A longest side of 200 and a value of 10 give 0.95; a node without size would divide by zero.
    if (longest > 0) ScaleByRatio((longest - value) / longest);
}

} // namespace vexa
