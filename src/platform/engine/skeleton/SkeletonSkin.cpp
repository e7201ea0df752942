/*
 * Reads a track between its evenly spaced samples, and finds a skin's animations by name.
 */
#include "platform/engine/skeleton/SkeletonSkin.h"

#include "platform/engine/assets/AssetError.h"

#include <algorithm>
#include <cmath>

namespace vexa {

float BoneTrack::At(float progress) const {
    const size_t last = Samples.size() - 1;
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const auto before = static_cast<size_t>(place);
    // Samples 0, 10, 20 at progress 0.75 give place 1.5, and so 15. At progress 1 the `min` keeps
    // the second index inside the list.
    return std::lerp(Samples[before], Samples[std::min(before + 1, last)], place - static_cast<float>(before));
}

const SkeletonAnimation& SkeletonSkin::AnimationNamed(std::string_view name) const {
    const auto found = std::ranges::find(Animations, name, &SkeletonAnimation::Name);
    if (found == Animations.end()) {
        throw AssetError("The skin \"" + Name + "\" has no animation \"" + std::string(name) + '"');
    }
    return *found;
}

} // namespace vexa
