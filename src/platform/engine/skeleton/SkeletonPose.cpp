/*
 * Works out where a skin's bones are at a given time, in two passes. The first fills each bone's
 * channels with resting values and lets the animation's tracks replace them; the second chains the
 * local placements from parent to child.
 */
#include "platform/engine/skeleton/SkeletonPose.h"

#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

glm::mat3x2 Place(glm::vec2 position, float degrees, glm::vec2 scale) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {glm::vec2(cosine, sine) * scale.x, glm::vec2(-sine, cosine) * scale.y, position};
}

} // namespace

float& SkeletonPose::Channels::operator[](BoneChannel channel) {
    switch (channel) {
    case BoneChannel::X: return Shift.x;
    case BoneChannel::Y: return Shift.y;
    case BoneChannel::Rotation: return Degrees;
    case BoneChannel::ScaleX: return Scale.x;
    case BoneChannel::ScaleY: return Scale.y;
    case BoneChannel::Alpha: break;
    }
    return Alpha;
}

void SkeletonPose::Solve(const SkeletonSkin& skin, const SkeletonAnimation* animation, float seconds) {
    _channels.clear();
    for (const Bone& bone : skin.Bones) _channels.push_back({.Alpha = bone.Alpha});

    if (animation) {
        for (const BoneTrack& track : animation->Tracks) {
            // A track replaces the channel's value, so a track for alpha overrides the bone's own
            // alpha instead of scaling it.
            _channels[track.BoneIndex][track.Channel] = track.At(seconds / animation->Duration);
        }
    }

    const glm::mat3x2 figure = Place(skin.Position, 0, skin.Scale);
    _bones.resize(skin.Bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        const Bone& bone = skin.Bones[i];
        const Channels& own = _channels[i];
        // Parents stand earlier in the list, so theirs is already solved in this pass.
        const glm::mat3x2& parent = bone.Parent < 0 ? figure : _bones[bone.Parent].Placement;
        // Widening to 3 x 3 adds the row 0, 0, 1, without which two placements cannot be
        // multiplied.
        const glm::mat3 local(Place(bone.Offset + own.Shift, own.Degrees, own.Scale));
        _bones[i] = {parent * local, std::clamp(own.Alpha, 0.0f, 1.0f)};
    }
}

} // namespace vexa
