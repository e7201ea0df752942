#pragma once

#include "platform/engine/skeleton/SkeletonSkin.h"
#include "tools/bake-assets/Drawing.h"

#include <filesystem>
#include <vector>

namespace vexa {

/// A skeleton whose figures have been cut into parts and given their animations.
struct RiggedSkeleton {
    std::vector<SkeletonSkin> Skins;
    std::vector<Drawing> Drawings; ///< Indexed by the parts' `FrameIndex`.
};

RiggedSkeleton RigSkeleton(SourceFolder& sources, const std::filesystem::path& file);

} // namespace vexa
