#pragma once

#include "client/data/player/ShopItemPointer.h"
#include "client/home-menu/shop/ShopLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "shared/records/Content.h"

namespace vexa {

struct HomeMenuContext;
struct SkinData;

/// An offer of the shop, with its price. It turns gray once it is sold out.
class ShopItemElementDisplay : public DisplayBase {
public:
    /// The name of the node that shows an offer.
    static std::string NodeName(ShopItemPointer pointer);

    Event<> Clicked;

    void SetShopDisplay(ShopItemPointer pointer, float xOffset);

protected:
    ShopItemElementDisplay(Node& node, const HomeMenuContext& menu) : DisplayBase(node), _menu(menu) {}

    /// For a kind's constructor. The frame must last as long as the display.
    void UseFrame(const ShopItemFrame& frame);
    /// Must leave nothing of the offer that it showed before.
    virtual void ShowContent(const Content& content, bool isPurchased) = 0;

    static int SkinIndexOf(const Content& content);
    /// Null for content that is not of a card, or names a skin that the card lacks.
    static const SkinData* SkinOf(const Content& content);
    static void ShowHeadshot(TeamMemberRenderer& member, const Toolkit& kit, const Content& content);

    const HomeMenuContext& _menu;

private:
    const ShopItemFrame* _frame = nullptr;
};

} // namespace vexa
