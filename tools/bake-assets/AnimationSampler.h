#pragma once

#include "platform/engine/skeleton/SkeletonSkin.h"

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>

namespace vexa {

/// Turns an animation's keys and waves into tracks for those of its bones that a figure has.
SkeletonAnimation SampleAnimation(const std::string& name, const nlohmann::json& source,
                                  std::span<const std::string> boneNames, std::span<const Bone> bones);

} // namespace vexa
