/*
 * Finishes loading the assets within the constructor, so tests start with a usable Kit, and looks
 * clips up among those now playing.
 */
#include "tests/client/toolkit/support/ToolkitDriver.h"

#include "client/toolkit/AssetInitializer.h"

#include <algorithm>

namespace vexa {

ToolkitDriver::ToolkitDriver(EngineSettings settings) : SceneDriver(std::move(settings)), Kit(GetEngine(), Settings) {
    Finish(AssetInitializer::Initialize(Kit));
}

bool ToolkitDriver::IsPlaying(ClipType clip) const {
    return std::ranges::count(Kit.AudioPlayer.PlayingClips(), clip) > 0;
}

} // namespace vexa
