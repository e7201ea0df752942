#pragma once

#include "client/match-scene/TutorialStage.h"
#include "simulation/GameSide.h"
#include "simulation/teams/TeamSetup.h"

#include <random>

namespace vexa {

class IBotSimulationPanel;

/// A gentle opponent. It launches a few cards, to the right and the left in turn, and then only watches.
class TutorialBot {
public:
    static constexpr float InitialCooldown = 5;

    /// Empty in the first stage.
    static TeamSetup CreateActiveTeam(TutorialStage stage);

    TutorialBot(IBotSimulationPanel& panel, GameSide side, TutorialStage stage, uint32_t seed);

    /// Once for every fixed step.
    void Update();

private:
    void Launch(int slot);

    IBotSimulationPanel& _panel;
    GameSide _side;
    std::mt19937 _random;
    float _normalCooldown;
    int _releaseCount;
    float _cooldown = InitialCooldown;
    int _sign = 1;
};

} // namespace vexa
