#pragma once

#include "client/toolkit/layout/UiKit.h"
#include "shared/records/Cost.h"

namespace vexa {

/// A price and its currency's icon, centred as one group in a dark well. Both grow with the node's height.
/// It lets touches through: `Put<PriceDisplay>(tile, "Price", Place::Center({}, PriceDisplay::Size), kit)`.
class PriceDisplay final : public Component {
public:
    static constexpr float PriceRectWidth = 125;
    static constexpr float CurrencyImageWidth = 40;
    static constexpr Vec2 Size{PriceRectWidth, 46};

    /// On a button's face it looks better without the well.
    enum class Backing { Well, None };

    PriceDisplay(Node& node, const Toolkit& kit, Backing backing = Backing::Well);

    const std::string& Text() const { return _costText.Text(); }

    void SetDisplay(Cost cost);
    void SetDisplay(const Sprite* icon, std::string_view text);
    void SetVisualState(bool isShown) { GetNode().SetActive(isShown); }

private:
    void CenterPrice();

    const Toolkit& _kit;
    ImageRenderer& _currencyImage;
    Label& _costText;
};

} // namespace vexa
