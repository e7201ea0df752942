#pragma once

#include "core/Event.h"

namespace vexa {

/// Whether a jumper has struck or been struck in this flight; until that is reset it rams nothing more.
class HitState {
public:
    /// Raised even when nothing changed.
    Event<const HitState&> HitStateChanged;

    bool StruckTarget() const { return _struckTarget; }
    bool GotStruck() const { return _gotStruck; }
    bool InHitState() const { return _struckTarget || _gotStruck; }

    void SetStruckTarget() { Set(true, _gotStruck); }
    void SetGotStruck() { Set(_struckTarget, true); }
    void Reset() { Set(false, false); }

private:
    void Set(bool struckTarget, bool gotStruck) {
        _struckTarget = struckTarget;
        _gotStruck = gotStruck;
        HitStateChanged.Raise(*this);
    }

    bool _struckTarget = false;
    bool _gotStruck = false;
};

} // namespace vexa
