#pragma once

#include "client/match-scene/visuals/buildings/BuildingVisual.h"
#include "client/toolkit/effects/TargetDetectionManager.h"
#include "simulation/entities/buildings/BigMage.h"

namespace vexa {

/// The mage, who marks a spot with a circle of fire and swells until it is blasted.
class BigMageVisual final : public BuildingVisual {
public:
    BigMageVisual(const BigMage& mage, VisualSeat seat);

private:
    void CleanUpVisuals() override;
    void OnTargetDetected(Vec2 position);
    void OnBlasted(Vec2 position);

    TargetDetectionManager _targetArrow;
};

} // namespace vexa
