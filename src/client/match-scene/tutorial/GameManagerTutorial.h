#pragma once

#include "client/match-scene/managers/LocalGameManager.h"
#include "client/match-scene/tutorial/TutorialBot.h"
#include "simulation/sources/InputReaderGameSimulation.h"

namespace vexa {

/// One of a new player's three matches. A pause stops only the opponent.
class GameManagerTutorial final : public LocalGameManager<InputReaderGameSimulation> {
public:
    GameManagerTutorial(TutorialStage stage, const TeamSetup& playerTeam, const Clock& clock, uint32_t seed);

    void Update() override;
    void ProcessInput(GameInput gameInput) override { _simulation.AddInputToProcess(gameInput); }

private:
    TutorialBot _bot;
};

} // namespace vexa
