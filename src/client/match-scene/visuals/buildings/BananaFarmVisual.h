#pragma once

#include "client/match-scene/visuals/buildings/BuildingVisual.h"
#include "simulation/entities/buildings/BananaFarm.h"

namespace vexa {

/// The farm, which bounces as it is built and with every harvest.
class BananaFarmVisual final : public BuildingVisual {
public:
    BananaFarmVisual(const BananaFarm& farm, VisualSeat seat)
        : BuildingVisual(farm, seat, "BananaFarm", BananaFarm::Size, farm.SpawnCooldown) {
        PlayOn(farm.MinionsSpawned, ClipType::BananaFarm_Spawn);
        AnimateOn(farm.MinionsSpawned, &SpriteEffect::PlayGroundPlacementAnimation);
    }

private:
    void ActivateEntityVisual() override {
        BuildingVisual::ActivateEntityVisual();
        ShownSprite()->PlayGroundPlacementAnimation();
    }
};

} // namespace vexa
