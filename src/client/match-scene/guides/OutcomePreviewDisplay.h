#pragma once

#include "client/match-scene/guides/SwipeGuides.h"
#include "platform/engine/scene/Vec.h"
#include "simulation/physics/CollisionPrediction.h"

#include <memory>

namespace vexa {

class GuideEffects;

/// A ghost of what will be at the end of a path.
class OutcomePreviewDisplay {
public:
    /// It shows nothing to a player who has switched previews off.
    static std::unique_ptr<OutcomePreviewDisplay> Create(const AnyOutcomePreview& preview, GuideEffects& effects);

    virtual ~OutcomePreviewDisplay() = default;

    virtual void UpdateDisplay(Vec2 finalPosition, Vec2 swipeDirection, const CollisionPrediction& prediction) = 0;
};

} // namespace vexa
