#pragma once

#include "bot/EntityGuide.h"
#include "bot/FieldEvaluation.h"
#include "simulation/SimulationPanels.h"
#include "simulation/teams/ActiveTeam.h"

#include <optional>
#include <random>
#include <span>

namespace vexa {

/// The AI opponent. It picks a card, saves up for it and launches it with an input, as a player would.
class Bot {
public:
    /// Seconds of match time.
    static constexpr F64 InitialInputDelay = F64(1);
    static constexpr F64 GeneralInputDelay = F64::Ratio(3, 4);

    /// Make it before the match starts. Its aim has a seed of its own, so it never disturbs the match's chance.
    Bot(IBotSimulationPanel& panel, GameSide side, uint32_t seed) : Bot(panel, side, std::span(&seed, 1)) {}

    /// A seed of several words, which nobody can find by trying them all. One word seeds it as above.
    Bot(IBotSimulationPanel& panel, GameSide side, std::span<const uint32_t> seed);

    /// One decision, after each update of a running match.
    void Update();

private:
    struct PlannedInstruction {
        UsageEvaluation Usage;
        SlottedRep Card;
    };

    void Plan();
    void Launch(const PlannedInstruction& plan);

    IBotSimulationPanel& _panel;
    GameSide _side;
    ActiveTeam& _activeTeam;
    FieldEvaluation _fieldEvaluation;
    std::mt19937 _random;
    std::optional<PlannedInstruction> _plan;
    F64 _nextInputTime = InitialInputDelay;
};

} // namespace vexa
