#pragma once

#include "client/match-scene/input/HandLayout.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"
#include "simulation/fixed/F64.h"

namespace vexa {

class ActiveTeam;

/// Shows a team's elixir: the exact amount, the whole units, and what a card has just cost.
class ElixirGaugeAnimationManager final : public Component {
public:
    ElixirGaugeAnimationManager(Node& node, const ElixirGaugeLayout& layout) : Component(node), _layout(layout) {}

    /// Starts from an empty gauge.
    void SetTeam(const ActiveTeam& team);

    void Disable();

private:
    void OnUpdateElixir(F64 amount);
    void OnElixirUsed(F64 cost);
    void MainElixirChange(int wholeAmount);
    void SetColorFill(float fill);

    ElixirGaugeLayout _layout;
    int _previousColorValue = 0;
    float _colorFill = 0;
    Tween _elixirAnimation;
    Tween _elixirUsedSequence;
    Subscriptions _teamSubscriptions;
};

} // namespace vexa
