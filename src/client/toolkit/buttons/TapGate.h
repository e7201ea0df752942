#pragma once

#include "platform/engine/scene/Engine.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// Keeps every button below its node from taking a press while the pop-up that it stands for opens. A tap aimed at
/// whatever lay there before the pop-up came would otherwise land on the button that has just taken its place: quick
/// taps on an offer must not confirm it, nor the offer under the confirmation once that has gone.
class TapGate final : public Component {
public:
    /// Longer than a pop-up takes to open and than the pause between the taps of a quick burst, though shorter than
    /// anyone takes to read the pop-up and choose.
    static constexpr double ShutTime = 0.4;

    explicit TapGate(Node& node) : Component(node) {}

    /// Shut until `opening` is over, however it ends, and for `ShutTime` at least.
    void ShutWhile(Tween opening) {
        _opening = std::move(opening);
        _shutUntil = GetEngine().Time() + ShutTime;
    }

    bool IsOpen() const { return !_opening.IsAlive() && GetEngine().Time() >= _shutUntil; }

    /// Whether a press on `node` may begin now. A press that the gate refuses keeps it shut for `ShutTime` more, so
    /// that a burst of taps gets through at no point: only a tap after a pause does.
    static bool LetsThrough(const Node& node) {
        TapGate* gate = node.GetAbove<TapGate>();
        if (!gate || gate->IsOpen()) return true;

        gate->_shutUntil = gate->GetEngine().Time() + ShutTime;
        return false;
    }

private:
    Tween _opening;
    double _shutUntil = 0;
};

} // namespace vexa
