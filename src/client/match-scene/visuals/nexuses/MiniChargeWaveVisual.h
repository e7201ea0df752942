#pragma once

#include "client/match-scene/visuals/nexuses/NexusVisual.h"
#include "simulation/entities/nexuses/MiniChargeWaveNexus.h"

namespace vexa {

/// A guard of the main nexus, which bursts when it falls.
class MiniChargeWaveVisual final : public NexusVisual {
public:
    static constexpr NexusLook Look{"Mini_Nexus_Blue", "Mini_Nexus_Red", 8};

    MiniChargeWaveVisual(const MiniChargeWaveNexus& nexus, VisualSeat seat) : NexusVisual(nexus, seat, Look) {}

private:
    void OnDeactivated() override {
        SpawnAt(VisualItemType::TravelerDeath, DrawnPosition());
        CleanUpVisuals();
    }
};

} // namespace vexa
