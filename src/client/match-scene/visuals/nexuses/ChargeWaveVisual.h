#pragma once

#include "client/match-scene/visuals/nexuses/NexusVisual.h"
#include "simulation/entities/nexuses/ChargeWaveNexus.h"

namespace vexa {

/// The main nexus, which bounces as it launches a card.
class ChargeWaveVisual final : public NexusVisual {
public:
    static constexpr NexusLook Look{"Nexus_Blue", "Nexus_Red", 5};

    ChargeWaveVisual(const ChargeWaveNexus& nexus, VisualSeat seat) : NexusVisual(nexus, seat, Look) {
        Listen(nexus.SpawnedEntity, [this] { OnSpawnedEntity(); });
    }

private:
    static constexpr float BurstScale = 1.6f;

    /// Its fall ends the match, and its ruin stays in the picture behind the result.
    void OnDeactivated() override {
        CleanUpVisuals();
        ShowSprite("Nexus_Ruin").SetRotation(SideRotation());
        SpawnAt(VisualItemType::TravelerDeath, DrawnPosition()).GetNode().SetScale(BurstScale);
    }

    void OnSpawnedEntity() const {
        PlaySound(ClipType::EntityActivate, 0.5f);
        if (ShownSprite()) ShownSprite()->PlayAirPlacementAnimation(false);
        SpawnAt(VisualItemType::ItemPlaceSwirl, SimulationPosition());
    }
};

} // namespace vexa
