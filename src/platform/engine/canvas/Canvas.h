#pragma once

#include "platform/engine/render/View.h"
#include "platform/engine/scene/Node.h"

namespace vexa {

/// Draws the graphics on and below its node, parents first and siblings in order, and lets them be touched.
///
/// Disabling a canvas hides all that while its components keep running. The outermost canvas makes its node the
/// size of the screen; one inside another leaves its node alone, ignores its order and is just such a switch.
class Canvas final : public View {
public:
    /// Among canvases, a higher `order` lies on top, and then the one made later.
    explicit Canvas(Node& node, int order = 0);

    /// Whether the node is active and no canvas above it is disabled.
    static bool Shows(const Node& node);

    /// The topmost node that takes a touch at this point of the screen.
    Node* HitTest(Vec2 point) const;

    void Render(Batcher& batcher) override;

private:
    bool _isOutermost;
};

} // namespace vexa
