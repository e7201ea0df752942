#pragma once

#include "platform/engine/scene/Engine.h"

namespace vexa {

/// The screen's dimensions in the units of the interface: `SD(GetEngine()).ScreenUiHeight`.
struct SD {
    static constexpr float ScreenUiWidth = Engine::ScreenWidth;

    explicit SD(const Engine& engine) : ScreenSize(engine.ScreenSize()), ScreenUiHeight(ScreenSize.y) {}

    Vec2 ScreenSize;
    float ScreenUiHeight;
};

} // namespace vexa
