#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Animation.h"

namespace vexa {

/// Fades or clips everything on and below its node. What it hides cannot be touched.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(Node& node, float alpha = 1) : Component(node), _alpha(alpha) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// Whether it cuts off what lies outside its node's rectangle.
    bool Clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }

private:
    float _alpha;
    bool _clips = false;
};

inline Animation FadeTo(CanvasGroup& group, float alpha, float duration, Easing easing = {}) {
    return ValueTo([&group] { return group.Alpha(); }, alpha, duration, easing,
                   [&group](float value) { group.SetAlpha(value); })
        .Needing(group);
}

} // namespace vexa
