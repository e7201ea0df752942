#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// Shakes the camera's node about its parent, so that a shake and a pan never fight over one position.
class ScreenShakeManager final : public Component {
public:
    explicit ScreenShakeManager(Node& node) : Component(node) {}

    /// In world units.
    void Shake(float magnitude);
    void Stop() { _shake.Complete(); }

private:
    Tween _shake;
};

} // namespace vexa
