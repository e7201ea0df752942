/*
 * Holds a match's timed events and a cursor that only moves forward, driven by the time passed to
 * UpdateCheck.
 */
#pragma once

#include "core/Event.h"
#include "simulation/SimulationPanels.h"

#include <vector>

namespace vexa {

/// Fires a match's timed events, in their order.
class GameTimelineManager {
public:
    GameTimelineManager(IInternalSimulationPanel& panel, std::vector<TimelineEvent> timelineEvents);

    Event<const TimelineEvent&> GameTimelineEventActivated;

    std::span<const TimelineEvent> TimelineEvents() const { return _timelineEvents; }
    void UpdateCheck(F64 timeElapsed);

private:
    void Apply(const TimelineEvent& event);

    IInternalSimulationPanel& _panel;
    std::vector<TimelineEvent> _timelineEvents;
    // Index of the first event not yet fired; equal to the list's size when none is left.
    size_t _nextEvent = 0;
};

} // namespace vexa
