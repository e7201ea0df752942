/*
 * Shows points as progress within the current step of 50, on a gauge and as text. CounterDisplay
 * supplies the number through Show, and this class only formats it.
 */
#pragma once

#include "client/home-menu/bars/CounterDisplay.h"
#include "client/home-menu/play/PlayMenuLayout.h"

#include <fmt/core.h>

namespace vexa {

/// The way to the next step of the pass road.
class PassButtonDisplay final : public CounterDisplay {
public:
    PassButtonDisplay(Node& node, const RoadButtonLayout& layout) : CounterDisplay(node), _layout(layout) {}

private:
    static constexpr int PointIncrement = 50;

    void Show(int points) override {
        // 130 points give 30, a gauge at 0.6 and "30/50". A full step starts over: 100 points read
        // "0/50".
        const int progress = points % PointIncrement;
        _layout.Gauge.SetFill(static_cast<float>(progress) / PointIncrement);
        _layout.Amount.SetText(fmt::format("{}/{}", progress, PointIncrement));
    }

    RoadButtonLayout _layout;
};

} // namespace vexa
