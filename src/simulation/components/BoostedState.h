#pragma once

#include "core/Event.h"

namespace vexa {

/// Whether a crystal has reached the opponent's end, which doubles its effect.
class BoostedState {
public:
    Event<> Boosted;

    bool IsBoosted() const { return _isBoosted; }

    void Boost() {
        if (_isBoosted) return;
        _isBoosted = true;
        Boosted.Raise();
    }

    void Reset() { _isBoosted = false; }

private:
    bool _isBoosted = false;
};

} // namespace vexa
