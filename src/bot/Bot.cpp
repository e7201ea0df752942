/*
 * Plays cards for one side. Once the input delay has passed, an update weighs the usages of the
 * cards at hand, keeps the heaviest as the plan and launches it when the elixir suffices. The plan
 * outlives the update that made it, which is how the bot saves up; a launch clears it and starts
 * the next delay.
 */
#include "bot/Bot.h"

#include "simulation/teams/ActiveTeamManager.h"

namespace vexa {

Bot::Bot(IBotSimulationPanel& panel, GameSide side, std::span<const uint32_t> seed)
    : _panel(panel),
      _side(side),
      _activeTeam(panel.ActiveTeamManager().GetActiveTeam(side)),
      _fieldEvaluation(panel.EntityManager(), side) {
    if (seed.size() == 1) {
        _random.seed(seed.front());
    } else {
        std::seed_seq sequence(seed.begin(), seed.end());
        _random.seed(sequence);
    }
}

void Bot::Update() {
    if (_panel.TimeElapsed() < _nextInputTime) return;

    Plan();
    if (!_plan || !_plan->Card.Rep->IsReady(_activeTeam.ElixirAmount())) return;

    Launch(*_plan);
    _nextInputTime = _panel.TimeElapsed() + GeneralInputDelay;
    _plan.reset();
}

// A plan gives way only to a better one, so a cheap card never jumps the queue.
void Bot::Plan() {
    for (const SlottedRep& card : _activeTeam.NonActiveReps()) {
        for (const EntityUsage usage : EntityGuide::GetGuide(card.Rep->EntityItemType).Usages) {
            const UsageEvaluation evaluation = usage(_fieldEvaluation);
            // A tie keeps the standing plan: among usages that all weigh 1, the first one found
            // holds until it is launched.
            if (!_plan || _plan->Usage.Weight < evaluation.Weight) _plan = {evaluation, card};
        }
    }
}

void Bot::Launch(const PlannedInstruction& plan) {
    const F64Vec2 direction = plan.Usage.UsageInstruction.Direction(_side, _random);
    _panel.AddInputToProcess(
        GameInput::EntitySummonInput(_side, plan.Card.Index, UsageInstruction::Amplitude, direction));
}

} // namespace vexa
