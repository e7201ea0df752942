#pragma once

#include "client/home-menu/bars/CounterDisplay.h"
#include "client/home-menu/bars/UpperBarLayout.h"

namespace vexa {

/// The counter of one currency in the upper bar.
class CurrencyPanel final : public CounterDisplay {
public:
    CurrencyPanel(Node& node, const CurrencyPanelLayout& layout) : CounterDisplay(node), _layout(layout) {}

    /// What gains fly to.
    Node& IconRect() const { return _layout.Icon; }

    void SetYOffset(float offset);

    /// If the bar is away, the counter drops in by itself and stays for `seconds`, so that a change can be seen.
    void Reveal(float seconds);

    /// Something has landed on the icon.
    void Bump();

private:
    void Show(int amount) override { _layout.Amount.SetNumber(amount); }

    CurrencyPanelLayout _layout;
    float _barOffset = 0;
    Tween _revealAnimation;
    Tween _bumpAnimation;
};

} // namespace vexa
