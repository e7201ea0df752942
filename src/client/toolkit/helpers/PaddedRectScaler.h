#pragma once

#include "platform/engine/scene/Node.h"

namespace vexa {

/// Scales a node while its touch area keeps its size, so a pressed button does not slip from under the finger.
class PaddedRectScaler {
public:
    explicit PaddedRectScaler(Node& node) : _node(node) {}

    void ScaleByRatio(float scale) const;

    /// Shrinks the longer side by `value` units.
    void ScaledByValue(float value) const;

private:
    Node& _node;
};

} // namespace vexa
