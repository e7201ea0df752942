#pragma once

#include "platform/engine/tween/Animation.h"
#include "platform/engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace vexa {

/// Advances every tween, in the order in which they were started.
class TweenRunner {
public:
    /// The first values are set by the next update. The tween stops when `owner` is destroyed.
    Tween Play(const SceneObject& owner, Animation animation);

    void Update(float seconds);

    size_t PlayingCount() const;

private:
    std::vector<std::shared_ptr<Playback>> _playbacks;
};

} // namespace vexa
