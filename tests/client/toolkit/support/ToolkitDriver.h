#pragma once

#include "client/toolkit/Toolkit.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/SceneDriver.h"

namespace vexa {

/// A driven engine whose toolkit has loaded the game's real assets.
class ToolkitDriver : public SceneDriver {
public:
    explicit ToolkitDriver(EngineSettings settings = {});

    bool IsPlaying(ClipType clip) const;

    SettingsStore Settings;
    Toolkit Kit;
};

} // namespace vexa
