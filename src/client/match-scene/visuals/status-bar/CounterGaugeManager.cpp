/*
 * Draws one row of gauges and keeps it in step with a counter. TurnOn spawns the gauges, fills
 * them and subscribes; each update then runs Fill again, until TurnOff ends both.
 */
#include "client/match-scene/visuals/status-bar/CounterGaugeManager.h"

namespace vexa {
namespace {

// A limit of 0 counts as empty, which avoids a division by zero.
float Progress(const Counter& counter) {
    if (counter.UpperLimit() == 0) return 0;
    return static_cast<float>(counter.CurrentCount()) / static_cast<float>(counter.UpperLimit());
}

} // namespace

void CounterGaugeManager::TurnOn(const StatusBarLayout& layout, int index) {
    const int count = GaugeCount();
    const float width = layout.Width / static_cast<float>(count);
    const float distance = StatusBarLayout::HealthBarHeight / 2 + CounterGaugeHeight * (index + 0.5f);

    for (int k = 0; k < count; ++k) {
        // The gauges share the bar's width, centred on it: three on a width of 1.8 are 0.6 wide,
        // at x = -0.6, 0 and 0.6.
        const Vec2 position(width * (k + 0.5f) - layout.Width / 2, -distance * layout.TowardEntity());
        _gaugeRenderers.push_back(&layout.SpawnGauge(position, {width, CounterGaugeHeight}, 1));
    }
    Fill();
    _updated = (_charges ? _charges->Updated : _counter.Updated).Subscribe([this] { Fill(); });
}

void CounterGaugeManager::TurnOff() {
    // Unsubscribing comes first, so that no update can reach a gauge that has been stopped.
    _updated.Reset();
    for (StatusGaugeRenderer* gauge : _gaugeRenderers) gauge->ForceStop();
    _gaugeRenderers.clear();
}

int CounterGaugeManager::GaugeCount() const {
    if (_charges) return _charges->MaxCharges;
    return _isDiscrete ? _counter.UpperLimit() : 1;
}

void CounterGaugeManager::Fill() const {
    for (int k = 0; StatusGaugeRenderer * gauge : _gaugeRenderers) {
        if (_charges) {
            gauge->SetPrimaryFill(k < _charges->Charges() ? 1 : 0);
            // Only the charge now building up shows progress: with 2 of 3 charges, gauges 0 and 1
            // are full and gauge 2 is partly filled. At full charges no index matches.
            gauge->SetSecondaryFill(k == _charges->Charges() ? Progress(_counter) : 0);
        } else if (_isDiscrete) {
            gauge->SetPrimaryFill(k < _counter.CurrentCount() ? 1 : 0);
        } else {
            gauge->SetPrimaryFill(Progress(_counter));
        }
        ++k;
    }
}

} // namespace vexa
