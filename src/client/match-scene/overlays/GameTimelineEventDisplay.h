#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class GameSimulation;
class Label;
struct TimelineEvent;

/// Announces a change to the whole match, such as double elixir, across the field.
class GameTimelineEventDisplay final : public Component {
public:
    explicit GameTimelineEventDisplay(Node& node);

    void SetGameSimulation(GameSimulation& simulation);

    /// Hides it and lets go of the simulation.
    void Disable();

private:
    void Announce(const TimelineEvent& event);

    Label& _text;
    Tween _fadeAnimation;
    Subscription _timeline;
};

} // namespace vexa
