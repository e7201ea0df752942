#pragma once

#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// Keeps every button below its node from taking a press while the pop-up that it stands for opens. A tap aimed at
/// whatever lay there before the pop-up came would otherwise land on the button that has just taken its place: a
/// quick second tap on an offer must not confirm it.
class TapGate final : public Component {
public:
    explicit TapGate(Node& node) : Component(node) {}

    /// Shut until `opening` is over, however it ends.
    void ShutWhile(Tween opening) { _opening = std::move(opening); }

    bool IsOpen() const { return !_opening.IsAlive(); }

    /// Whether a press on `node` may begin now.
    static bool LetsThrough(const Node& node) {
        const TapGate* gate = node.GetAbove<TapGate>();
        return !gate || gate->IsOpen();
    }

private:
    Tween _opening;
};

} // namespace vexa
