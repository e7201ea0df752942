#pragma once

#include "bot/Bot.h"
#include "client/match-scene/managers/LocalGameManager.h"
#include "simulation/sources/InputReaderGameSimulation.h"

namespace vexa {

/// A training match against the AI opponent.
class GameManagerSingle final : public LocalGameManager<InputReaderGameSimulation> {
public:
    /// The seed decides the match, the opponent's team and its play.
    GameManagerSingle(const Team& team, std::span<const EntityItemInstance> cards, const Clock& clock, uint32_t seed);

    void Update() override;
    void ProcessInput(GameInput gameInput) override { _simulation.AddInputToProcess(gameInput); }

private:
    Bot _bot;
};

} // namespace vexa
