#pragma once

#include "platform/engine/skeleton/SkeletonSkin.h"

#include <glm/mat3x2.hpp>

#include <vector>

namespace vexa {

/// Where every bone of a skin is at one moment of an animation.
class SkeletonPose {
public:
    struct PosedBone {
        glm::mat3x2 Placement{1}; ///< From figure units about the joint to skeleton units.
        float Alpha = 1;
    };

    /// Without an animation, the figure stands as it was drawn.
    void Solve(const SkeletonSkin& skin, const SkeletonAnimation* animation, float seconds);

    const PosedBone& operator[](int bone) const { return _bones[bone]; }

private:
    struct Channels {
        glm::vec2 Shift{};
        float Degrees = 0;
        glm::vec2 Scale{1};
        float Alpha = 1;

        float& operator[](BoneChannel channel);
    };

    std::vector<Channels> _channels;
    std::vector<PosedBone> _bones;
};

} // namespace vexa
