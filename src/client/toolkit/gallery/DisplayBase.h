#pragma once

#include "platform/engine/scene/Node.h"

namespace vexa {

/// What shows a row of a gallery, and then another. Anchor its node at the top of the gallery, pivot in the centre.
class DisplayBase : public Component {
public:
    virtual void SetPosition(float position) { GetNode().SetY(position); }

    /// A gallery only ever turns it off; whoever fills it turns it on.
    virtual void SetVisualState(bool isShown) { GetNode().SetActive(isShown); }
    void TurnOffVisualState() { SetVisualState(false); }

protected:
    using Component::Component;
};

} // namespace vexa
