#pragma once

#include "simulation/components/Counter.h"

namespace vexa {

/// A stock of charges that refills one at a time.
class ChargeCounter {
public:
    ChargeCounter(F64 secondsPerCharge, int maxCharges);

    const int MaxCharges;
    /// Builds the next charge.
    vexa::Counter Counter;
    Event<> Updated;

    int Charges() const { return _charges; }

    void Update();
    bool TryUseCharge();
    void ForceRestartWithChargeCount(int chargeCount);

private:
    int _charges = 0;
};

} // namespace vexa
