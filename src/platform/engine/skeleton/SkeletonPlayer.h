#pragma once

#include "platform/engine/render/Vertex.h"
#include "platform/engine/skeleton/SkeletonPose.h"

#include <memory>
#include <string_view>

namespace vexa {

class Texture;
struct SkeletonData;

/// Plays one animation at a time on one skin of a skeleton, which it keeps alive.
class SkeletonPlayer {
public:
    /// Shows the skin as it was drawn, with no animation.
    void SetSkeleton(std::shared_ptr<const SkeletonData> skeleton, std::string_view skin);

    /// Starts from the beginning. An animation that does not loop holds its last pose.
    void Play(std::string_view animation, bool loop, float timeScale = 1);
    void Advance(float seconds);

    const SkeletonData* Skeleton() const { return _skeleton.get(); }
    std::string_view SkinName() const { return _skin ? _skin->Name : std::string_view(); }
    std::string_view AnimationName() const { return _animation ? _animation->Name : std::string_view(); }
    float TimeScale() const { return _timeScale; }
    /// Of the animation that plays, in seconds before its time scale; 0 without one.
    float Duration() const { return _animation ? _animation->Duration : 0; }
    const Texture* Page() const;

    /// Adds a quad for each visible part, in skeleton units. Every vertex starts as a copy of `model`.
    void AddTo(Mesh& mesh, const Vertex& model = {});

private:
    std::shared_ptr<const SkeletonData> _skeleton;
    const SkeletonSkin* _skin = nullptr;
    const SkeletonAnimation* _animation = nullptr;
    SkeletonPose _pose;
    float _time = 0;
    float _timeScale = 1;
    bool _loops = false;
};

} // namespace vexa
