#pragma once

#include "platform/engine/scene/Engine.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tween.h"

#include <algorithm>

namespace vexa {

/// Keeps every button below its node from taking a press while the pop-up that it stands for opens. A tap aimed at
/// whatever lay there before the pop-up came would otherwise land on the button that has just taken its place: quick
/// taps on an offer must not confirm it, nor the offer under the confirmation once that has gone.
class TapGate final : public Component {
public:
    /// Longer than a pop-up takes to open and than the pause between the taps of a quick burst, though shorter than
    /// anyone takes to read the pop-up and choose.
    static constexpr double ShutTime = 0.4;
    /// However the taps come, the gate opens this long after the pop-up did: a finger that goes on tapping at a pop-up
    /// that seems not to answer means it by then, and must not find the button dead for as long as it taps.
    static constexpr double LongestShut = 1.5;

    explicit TapGate(Node& node) : Component(node) {}

    /// Shut until `opening` is over, however it ends, and for `ShutTime` at least.
    void ShutWhile(Tween opening) {
        _opening = std::move(opening);
        _openedAt = GetEngine().Time();
        _shutUntil = _openedAt + ShutTime;
    }

    bool IsOpen() const { return !_opening.IsAlive() && GetEngine().Time() >= _shutUntil; }

    /// Whether a press on `node` may begin now. A press that the gate refuses keeps it shut for `ShutTime` more, so
    /// that no tap of a burst gets through while the pop-up is new: only a tap after a pause does, or any tap once
    /// `LongestShut` has passed since the opening.
    static bool LetsThrough(const Node& node) {
        TapGate* gate = node.GetAbove<TapGate>();
        if (!gate || gate->IsOpen()) return true;

        gate->_shutUntil = std::min(gate->GetEngine().Time() + ShutTime, gate->_openedAt + LongestShut);
        return false;
    }

private:
    Tween _opening;
    double _openedAt = 0;
    double _shutUntil = 0;
};

} // namespace vexa
