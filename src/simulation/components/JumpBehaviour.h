#pragma once

#include "core/Event.h"
#include "simulation/fixed/F64Vec2.h"

namespace vexa {

/// What a jump pushed off from: a side wall, an end of the field, or nothing.
enum class JumpSource { None, Ground, Top, Air };

struct JumpedArgs {
    /// Normalised.
    F64Vec2 Direction{};
    JumpSource Source = JumpSource::None;
};

/// Announces a jumper's jumps.
class JumpBehaviour {
public:
    Event<const JumpedArgs&> Jumped;

    void TriggerJumpedEvent(F64Vec2 direction, JumpSource source) {
        if (Jumped.HasSubscribers()) Jumped.Raise({direction.Normalized(), source});
    }
};

} // namespace vexa
