#pragma once

#include "platform/engine/tween/Tweens.h"

namespace vexa {

/// Springs its node up from nothing, holds it for a second and takes it away again.
class RewardPopUp final : public Component {
public:
    explicit RewardPopUp(Node& node, float shrinkDuration = GrowDuration)
        : Component(node), _shrinkDuration(shrinkDuration) {
        node.SetActive(false);
    }

    /// Starts over if it is showing.
    void Show() {
        Node& node = GetNode().SetActive(true).SetScale(0);
        _sequence.Replace(
            Play(Sequence(ScaleTo(node, 1, GrowDuration, Ease::OutBack), Wait(1),
                          ScaleTo(node, 0, _shrinkDuration, Ease::InBack), [&node] { node.SetActive(false); })));
    }

private:
    static constexpr float GrowDuration = 0.25f;

    float _shrinkDuration;
    Tween _sequence;
};

} // namespace vexa
