#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// Shows a whole number, and counts from one value to another.
class CounterDisplay : public Component {
public:
    void SetAmount(int amount);

    /// A count that is under way jumps to its end first.
    void SetAnimatedAmount(int start, int end, float duration);

    /// Shows `amount`, or makes it the end of a count that is under way.
    void Settle(int amount);

    bool IsCounting() const { return _changeAnimation.IsAlive(); }

protected:
    using Component::Component;

    virtual void Show(int amount) = 0;

private:
    Tween _changeAnimation;
    int _end = 0;
};

} // namespace vexa
