#pragma once

#include "client/match-scene/visuals/status-bar/StatusBarLayout.h"
#include "client/toolkit/effects/EffectRef.h"
#include "client/toolkit/effects/SpriteEffect.h"
#include "platform/engine/tween/Tween.h"
#include "simulation/status/ContinuousEffect.h"

#include <vector>

namespace vexa {

/// The row of icons on a status bar: one for every lasting effect, in the order of their ids.
class StatusSpriteManager {
public:
    explicit StatusSpriteManager(const StatusBarLayout& layout) : _layout(layout) {}

    void Add(StatusId id);

    /// Of several alike, the last one goes.
    void Remove(StatusId id);

    /// At once; only those that are leaving already finish doing so.
    void Clear();

private:
    struct Icon {
        StatusId Id;
        EffectRef<SpriteEffect> Sprite;
        Tween Movement{};
    };

    Vec2 SlotPosition(size_t index) const;
    void SlideToSlots(size_t first);

    const StatusBarLayout& _layout;
    std::vector<Icon> _icons;
};

} // namespace vexa
