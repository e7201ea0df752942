#pragma once

#include "client/home-menu/shop/ShopItemElementDisplay.h"

namespace vexa {

/// A skin or a card beside its look in a match, two to a row.
class PlacardItemDisplay final : public ShopItemElementDisplay {
public:
    PlacardItemDisplay(Node& node, const HomeMenuContext& menu);

private:
    void ShowContent(const Content& content, bool isPurchased) override;

    PlacardItemLayout _layout;
};

} // namespace vexa
