#pragma once

#include "platform/engine/scene/Component.h"

namespace vexa {

class Batcher;

/// Something that draws a pass of the frame: a camera or a canvas. Live views are drawn from the lowest order to the
/// highest, and among equals in the order in which they were made.
class View : public Component {
public:
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    /// The target is the screen when this is called; the view has to be set.
    virtual void Render(Batcher& batcher) = 0;

protected:
    View(Node& node, int order);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    int _order;
    uint32_t _arrival;
};

} // namespace vexa
