#include "platform/engine/tween/TweenRunner.h"

#include "platform/engine/tween/Playback.h"

#include <algorithm>

namespace vexa {

Tween TweenRunner::Play(const SceneObject& owner, Animation animation) {
    return Tween(_playbacks.emplace_back(std::make_shared<Playback>(std::move(animation).Needing(owner))));
}

void TweenRunner::Update(float seconds) {
    // Callbacks and resumed tasks may start tweens, which grows the list; those begin with the next frame.
    const size_t count = _playbacks.size();
    for (size_t i = 0; i < count; ++i) {
        Playback& playback = *_playbacks[i];
        if (playback.IsAlive()) playback.Advance(seconds);
        if (playback.IsAlive()) continue;

        playback.Waiters.ResumeAll();
        _playbacks[i].reset();
    }
    std::erase(_playbacks, nullptr);
}

size_t TweenRunner::PlayingCount() const {
    return std::ranges::count_if(_playbacks, [](const auto& playback) { return playback && playback->IsAlive(); });
}

} // namespace vexa
