#pragma once

#include "client/home-menu/shop/ShopItemElementDisplay.h"

namespace vexa {

/// Card points, a currency or a portrait, three to a row.
class CardItemDisplay final : public ShopItemElementDisplay {
public:
    CardItemDisplay(Node& node, const HomeMenuContext& menu);

private:
    void ShowContent(const Content& content, bool isPurchased) override;
    void ShowPicture(const Content& content) const;
    void ShowProgress(const Content& content, bool isPurchased) const;

    CardItemLayout _layout;
};

} // namespace vexa
