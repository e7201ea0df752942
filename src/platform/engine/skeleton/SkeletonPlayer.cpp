/*
 * Keeps the clock of one animation and turns the pose at that time into quads. `SetSkeleton` comes
 * first, as `Play` and `AddTo` do nothing without a skin; `Advance` moves the time, and `AddTo`
 * solves the pose afresh from it.
 */
#include "platform/engine/skeleton/SkeletonPlayer.h"

#include "platform/engine/skeleton/SkeletonData.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace vexa {

void SkeletonPlayer::SetSkeleton(std::shared_ptr<const SkeletonData> skeleton, std::string_view skin) {
    // The lookup may throw, so it comes before any change. The pointer stays good because
    // `_skeleton` shares ownership of the data it points into.
    _skin = &skeleton->SkinNamed(skin);
    _skeleton = std::move(skeleton);
    _animation = nullptr;
}

void SkeletonPlayer::Play(std::string_view animation, bool loop, float timeScale) {
    if (!_skin) return;

    _animation = &_skin->AnimationNamed(animation);
    _loops = loop;
    _timeScale = timeScale;
    _time = 0;
}

void SkeletonPlayer::Advance(float seconds) {
    if (!_animation) return;

    // An animation that is squeezed into no time at all has an infinite scale, and is simply over.
    const float time = _time + seconds * _timeScale;
    const float duration = _animation->Duration;
    if (!std::isfinite(time)) {
        _time = duration;
    } else {
        // With a duration of 2, a time of 2.5 becomes 0.5 in a loop and 2 otherwise.
        _time = _loops ? std::fmod(time, duration) : std::min(time, duration);
    }
}

const Texture* SkeletonPlayer::Page() const {
    if (!_skeleton || _skeleton->Atlas.Sprites.empty()) return nullptr;
    return _skeleton->Atlas.Sprites.front().Page.get();
}

void SkeletonPlayer::AddTo(Mesh& mesh, const Vertex& model) {
    if (!_skin) return;

    _pose.Solve(*_skin, _animation, _time);
    for (const SkeletonPart& part : _skin->Parts) {
        const auto& [placement, alpha] = _pose[part.BoneIndex];
        if (alpha == 0) continue;

        const Sprite& sprite = _skeleton->Atlas.Sprites[part.FrameIndex];
        const Vec2 size = sprite.WorldSize();
        // Puts the pivot at zero, which the placement then moves to the joint.
        std::array<Vertex, 4> corners = QuadCorners(Rect::FromSize(-sprite.Pivot * size, size), sprite.Uv, model);
        for (Vertex& corner : corners) {
            corner.Position = placement * glm::vec3(corner.Position, 1);
            corner.Tint.A = static_cast<uint8_t>(alpha * static_cast<float>(model.Tint.A));
        }
        mesh.AddQuad(corners);
    }
}

} // namespace vexa
