#pragma once

#include "client/home-menu/marbles/MarbleShopLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "shared/economy/MarblePointer.h"
#include "shared/store/MarbleShopItem.h"

#include <optional>

namespace vexa {

/// One kind of marble, with buttons to buy it while it is on sale and to crush it while there is a stock.
class MarbleShopElementDisplay final : public DisplayBase {
public:
    MarbleShopElementDisplay(Node& node, Toolkit& kit);

    Event<MarblePurchaseCount> PurchaseClicked;
    Event<> CrushStockClicked;

    void UpdateDisplay(MarblePointer kind, const std::optional<MarbleShopItem>& shopItem,
                       const std::optional<Content>& stockMarble);

private:
    void ShowArt(MarblePointer kind) const;

    Toolkit& _kit;
    MarbleShopLayout _layout;
};

} // namespace vexa
