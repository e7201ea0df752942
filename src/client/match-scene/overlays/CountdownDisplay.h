#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"
#include "simulation/fixed/F64.h"

namespace vexa {

class GameSimulation;
class Label;
struct Toolkit;

/// The match clock, behind the opponent's main nexus, where it hides the least of the fight.
/// It blinks through the last half minute and jumps at a timeline event.
class CountdownDisplay final : public Component {
public:
    CountdownDisplay(Node& node, const Toolkit& kit);

    void InitializeCountdownDisplay(GameSimulation& simulation);

    /// Hides it and lets go of the simulation.
    void Disable();

private:
    void ShowTime(F64 secondsLeft);
    void Jump();

    Node& _panel;
    Label& _countdownText;
    Tween _jump;
    Subscriptions _matchSubscriptions;
};

} // namespace vexa
