#pragma once

#include "client/match-scene/visuals/status-bar/StatusBarLayout.h"
#include "simulation/components/ChargeCounter.h"
#include "simulation/components/Counter.h"

#include <vector>

namespace vexa {

/// One row of thin gauges on a status bar, which follows a counter.
class CounterGaugeManager {
public:
    static constexpr float CounterGaugeHeight = 0.15f;

    /// A discrete counter gets a gauge for every unit of its limit.
    CounterGaugeManager(const Counter& counter, bool discrete) : _counter(counter), _isDiscrete(discrete) {}

    /// A gauge for every charge.
    explicit CounterGaugeManager(const ChargeCounter& charges) : _counter(charges.Counter), _charges(&charges) {}

    /// Row 0 touches the health gauge; the others follow, away from the entity.
    void TurnOn(const StatusBarLayout& layout, int index);
    void TurnOff();

private:
    int GaugeCount() const;
    void Fill() const;

    const Counter& _counter;
    const ChargeCounter* _charges = nullptr;
    bool _isDiscrete = false;
    std::vector<StatusGaugeRenderer*> _gaugeRenderers;
    Subscription _updated;
};

} // namespace vexa
