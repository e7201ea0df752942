/*
 * Refills a stock of charges through a tick counter, which stands still while the stock is full.
 */
#include "simulation/components/ChargeCounter.h"

namespace vexa {

ChargeCounter::ChargeCounter(F64 secondsPerCharge, int maxCharges) : MaxCharges(maxCharges) {
    Counter.ResetBySeconds(secondsPerCharge);
}

void ChargeCounter::Update() {
    if (_charges >= MaxCharges) return;
    if (Counter.Advance()) {
        ++_charges;
        // The counter stays completed until it is reset; without this a charge would come with
        // every tick.
        Counter.Reset();
    }
    Updated.Raise();
}

bool ChargeCounter::TryUseCharge() {
    if (_charges <= 0) return false;
    if (_charges == MaxCharges) Counter.Reset();
    --_charges;
    Updated.Raise();
    return true;
}

void ChargeCounter::ForceRestartWithChargeCount(int chargeCount) {
    _charges = chargeCount;
    Counter.Reset();
}

} // namespace vexa
