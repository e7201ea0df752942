/*
 * Fills a marble's poster and turns touches on its buttons into events. `UpdateDisplay` sets each
 * part anew or hides it, so one poster can go from one marble to another. Nothing is bought here:
 * `PurchaseClicked` carries only the count, and the listener must know which marble the poster
 * shows.
 */
#include "client/home-menu/marbles/MarbleShopElementDisplay.h"

#include "client/home-menu/displays/PriceDisplay.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/helpers/TitleCreator.h"
#include "client/toolkit/renderers/MarbleShopPanelRenderer.h"

#include <fmt/format.h>

namespace vexa {
namespace {

SplashArtType GetMarbleSplashArt(MarbleType type) {
    return type == MarbleType::Friend ? SplashArtType::FriendlyMarble : SplashArtType::SpecialMarble;
}

/// What tells apart the posters that share a backdrop.
struct Billing {
    Color Dye = Color::White();
    EIT Star = EIT::Null;
    EIT Partner = EIT::Null;
};

// A pick-up marble names its star in `SecondaryId` and has no partner. Kinds not listed get no
// figures and a white dye, which leaves the backdrop's colours as they are.
Billing BillingOf(MarblePointer kind) {
    switch (kind.MarbleType) {
    case MarbleType::Special: return {Color::Hex(0xb070ff), EIT::t_Ark, EIT::t_Aros};
    case MarbleType::PickUp: return {Color::Hex(0xff6468), static_cast<EIT>(kind.SecondaryId)};
    case MarbleType::Seasonal: return {Color::Hex(0x50d0ff), EIT::t_Mars, EIT::t_Ospo};
    default: return {};
    }
}

// Hiding matters as much as showing: without it the figure of the marble shown before would stay
// on the poster.
void ShowFigure(Toolkit& kit, EIT card, const MainEntityView& view) {
    IsCard(card) ? EntityItemDisplayHelper::SetMainDisplay(kit, card, 0, view) : view.Hide();
}

void ShowOffer(const PurchaseButtonComponents& button, const ShopItem& offer) {
    button.TitleText.SetText(fmt::format("Crush {}", offer.Content.Count));
    button.Price.SetDisplay(offer.Cost);
}

} // namespace

MarbleShopElementDisplay::MarbleShopElementDisplay(Node& node, Toolkit& kit)
    : DisplayBase(node), _kit(kit), _layout(BuildMarbleShopLayout(node, kit)) {
    // The panel itself only makes a sound; its touches raise no event.
    Listen(_layout.PanelButton.Clicked, [&kit] { kit.AudioPlayer.PlayReusableSound(ClipType::Click); });
    Listen(_layout.Single.Button.Clicked, [this] { PurchaseClicked.Raise(MarblePurchaseCount::Single); });
    Listen(_layout.Multi.Button.Clicked, [this] { PurchaseClicked.Raise(MarblePurchaseCount::Multi); });
    Listen(_layout.Crush.Button.Clicked, [this] { CrushStockClicked.Raise(); });
}

void MarbleShopElementDisplay::UpdateDisplay(MarblePointer kind, const std::optional<MarbleShopItem>& shopItem,
                                             const std::optional<Content>& stockMarble) {
    const MarbleType type = kind.MarbleType;
    SetVisualState(true);
    GetNode().SetName(ToString(type));

    const Sprite& marble = _kit.UiSprites.GetMarbleSprite(type);
    ShowArt(kind);
    _layout.Marble.SetSprite(marble);
    _layout.Name.SetText(TitleCreator::MarbleTypeTitle(type));

    // Both offers come from the same shop item, so they appear and go together.
    _layout.Single.Root.SetActive(shopItem.has_value());
    _layout.Multi.Root.SetActive(shopItem.has_value());
    if (shopItem) {
        ShowOffer(_layout.Single, shopItem->SingleMarbleItem());
        ShowOffer(_layout.Multi, shopItem->MultiMarbleItem());
    }

    _layout.Crush.Root.SetActive(stockMarble.has_value());
    if (stockMarble) {
        // Beside the two offers the button takes the left place, at -386; without them it moves to
        // the right one, at -86. It is placed each time because the same poster may have shown the
        // other case before.
        _layout.Crush.Root.SetX(shopItem ? MarbleShopLayout::LeftButtonX : MarbleShopLayout::RightButtonX);
        _layout.Crush.TitleText.SetText("Crush Stock");
        _layout.Crush.Price.SetDisplay(&marble, fmt::format("x{}", stockMarble->Count));
    }
}

void MarbleShopElementDisplay::ShowArt(MarblePointer kind) const {
    const Billing billing = BillingOf(kind);
    _layout.Splash.SetSprite(_kit.SplashArt.GetSplashArt(GetMarbleSplashArt(kind.MarbleType)));
    _layout.Splash.SetVertexColor(billing.Dye);
    ShowFigure(_kit, billing.Star, _layout.Star);
    ShowFigure(_kit, billing.Partner, _layout.Partner);
}

} // namespace vexa
