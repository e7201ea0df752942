#pragma once

#include "client/home-menu/shop/ShopItemElementDisplay.h"

namespace vexa {

/// The pass or a skin, across the page.
class PosterItemDisplay final : public ShopItemElementDisplay {
public:
    PosterItemDisplay(Node& node, const HomeMenuContext& menu);

private:
    void ShowContent(const Content& content, bool isPurchased) override;
    void ShowFigure(Content::AsSkin skin, bool isPurchased) const;

    PosterItemLayout _layout;
};

} // namespace vexa
