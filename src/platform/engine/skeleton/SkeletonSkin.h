#pragma once

#include "platform/engine/assets/BakedAtlas.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

/// A joint of a figure.
struct Bone {
    int Parent = -1;    ///< Always earlier in the list; the root has none.
    glm::vec2 Offset{}; ///< From the parent's joint, at rest.
    float Alpha = 1;

    static void Fields(auto& self, auto& file) { file(self.Parent, self.Offset, self.Alpha); }
};

enum class BoneChannel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

/// How one value of one bone changes. The bake samples keys, easings and waves evenly over the animation.
struct BoneTrack {
    int BoneIndex = 0;
    BoneChannel Channel = BoneChannel::X;
    std::vector<float> Samples;

    /// The value when `progress` (0 to 1) of the animation has passed.
    float At(float progress) const;

    static void Fields(auto& self, auto& file) { file(self.BoneIndex, self.Channel, self.Samples); }
};

struct SkeletonAnimation {
    std::string Name;
    float Duration = 1;
    std::vector<BoneTrack> Tracks;

    static void Fields(auto& self, auto& file) { file(self.Name, self.Duration, self.Tracks); }
};

/// A drawing that a bone carries.
struct SkeletonPart {
    int BoneIndex = 0;
    int FrameIndex = 0;
};

/// One figure of a skeleton, with its own proportions and the animations fitted to its bones.
struct SkeletonSkin {
    std::string Name;
    glm::vec2 Position{};
    glm::vec2 Scale{1};
    std::vector<Bone> Bones;
    std::vector<SkeletonPart> Parts; ///< Back to front.
    std::vector<SkeletonAnimation> Animations;

    /// Throws an `AssetError` if there is none of that name.
    const SkeletonAnimation& AnimationNamed(std::string_view name) const;

    static void Fields(auto& self, auto& file) {
        file(self.Name, self.Position, self.Scale, self.Bones, self.Parts, self.Animations);
    }
};

/// A skeleton as the bake stores it.
struct BakedSkeleton {
    BakedAtlas Atlas;
    std::vector<SkeletonSkin> Skins;

    static void Fields(auto& self, auto& file) { file(self.Atlas, self.Skins); }
};

} // namespace vexa
