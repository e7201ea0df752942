/*
 * Applies each timed event once its second is reached, then tells the subscribers, who thus find
 * the effect already in force. A cursor into the list remembers how far the match has come.
 */
#include "simulation/GameTimelineManager.h"

#include "core/GameLog.h"
#include "simulation/status/GlobalStatusCollection.h"
#include "simulation/teams/ActiveTeamManager.h"

namespace vexa {
namespace {

ContinuousEffect SpeedUpGlobal(F64 magnitude) {
    return {StatusId::GlobalSpeedup, 2, Permanent, ModifierEffect::Multiply(ModifierType::Speed, magnitude)};
}

} // namespace

GameTimelineManager::GameTimelineManager(IInternalSimulationPanel& panel, std::vector<TimelineEvent> timelineEvents)
    : _panel(panel), _timelineEvents(std::move(timelineEvents)) {}

void GameTimelineManager::UpdateCheck(F64 timeElapsed) {
    for (; _nextEvent < _timelineEvents.size(); ++_nextEvent) {
        const TimelineEvent& event = _timelineEvents[_nextEvent];
        // The first event still ahead ends the check, so the list must be sorted: an early event
        // behind a later one would wait for it. Events due together fire in one call.
        if (timeElapsed < F64(event.AtSeconds)) return;
        Apply(event);
        GameTimelineEventActivated.Raise(event);
    }
}

void GameTimelineManager::Apply(const TimelineEvent& event) {
    if (event.Type == TimelineEventType::ElixirUp_2x) {
        // The rate is fixed at 2; Magnitude is read for SpeedUp only.
        _panel.ActiveTeamManager().SetUpdateTimescale(F64(2));
    } else if (event.Type == TimelineEventType::SpeedUp) {
        _panel.GlobalStatusCollection().AddGlobalStatusEffect(SpeedUpGlobal(event.Magnitude));
    } else {
        GameLog::Error("TimelineEvent not implemented: {0}", ToString(event.Type));
    }
}

} // namespace vexa
