/*
 * Shows a small shop offer as a currency pile, a portrait or a card headshot. ShowContent hides
 * the display when there is no content; otherwise it chooses the picture, then the progress gauge,
 * and finally grays out the parts of an offer that has been bought. Displays are reused between
 * offers, so each pass sets the visibility of every alternative and not just of the one it needs.
 */
#include "client/home-menu/shop/CardItemDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/CardProgress.h"
#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "core/GameLog.h"

namespace vexa {
namespace {

constexpr Color CountPanelColor = Color::Hex(0x6d1231);
constexpr Color CountPanelGrayColor = Color::Hex(0x363636);

} // namespace

CardItemDisplay::CardItemDisplay(Node& node, const HomeMenuContext& menu)
    : ShopItemElementDisplay(node, menu), _layout(BuildCardItemLayout(node, menu.Kit)) {
    UseFrame(_layout.Frame);
}

void CardItemDisplay::ShowContent(const Content& content, bool isPurchased) {
    if (content.Type == ContentType::Empty) return SetVisualState(false);

    ShowPicture(content);
    ShowProgress(content, isPurchased);

    // A portrait is a single item, so it goes without the count that other offers show, such as
    // +50.
    _layout.CountPanel.GetNode().SetActive(content.Type != ContentType::ProfilePicture);
    _layout.CountPanel.SetVertexColor(isPurchased ? CountPanelGrayColor : CountPanelColor);
    _layout.Count.SetText(fmt::format("+{}", content.Count));

    _layout.CurrencyBackground.SetAvailability(isPurchased);
    _layout.CurrencyImage.SetDarkenState(isPurchased);
    _layout.CurrencyImage.SetGrayScaleState(isPurchased);
    _layout.Member.SetAvailability(isPurchased);
    _layout.Splash.SetAvailability(isPurchased);
}

void CardItemDisplay::ShowPicture(const Content& content) const {
    const bool isCurrency = content.Type == ContentType::Currency;
    const bool isPortrait = content.Type == ContentType::ProfilePicture;
    // Exactly one of the three pictures is active: whatever is neither currency nor portrait falls
    // to the member headshot.
    _layout.CurrencyBackground.GetNode().SetActive(isCurrency);
    _layout.Splash.GetNode().SetActive(isPortrait);
    _layout.Member.GetNode().SetActive(!isCurrency && !isPortrait);

    const Toolkit& kit = _menu.Kit;
    switch (content.Type) {
    case ContentType::Currency:
        return _layout.CurrencyImage.SetSprite(
            ContentDisplayHelper::PileOf(kit, content.ReadAsCurrency().Type, content.Count));
    case ContentType::ProfilePicture:
        return _layout.Splash.SetSprite(kit.ProfilePictures.GetProfilePicture(content.ReadAsProfilePicture()));
    case ContentType::NewEntityItem:
    case ContentType::EntityItemPoints: return ShowHeadshot(_layout.Member, kit, content);
    default:
        // An unexpected type is logged and drawn as empty content, which replaces the headshot
        // left by the previous offer.
        GameLog::Warning("You are trying to set a CardDisplay with ContentType: {}. This path doesn't exist",
                         static_cast<int>(content.Type));
        return ShowHeadshot(_layout.Member, kit, Content::Empty());
    }
}

void CardItemDisplay::ShowProgress(const Content& content, bool isPurchased) const {
    const bool offersPoints = content.Type == ContentType::EntityItemPoints && !isPurchased;
    // The card is null when the offer is not for points, has been bought, or is for a card that
    // the inventory has no instance of. In each case the gauge is hidden and the rest is skipped.
    const EntityItemInstance* card =
        offersPoints ? _menu.Data.Inventory.GetEntityItemInstance(content.EntityItemType()) : nullptr;

    _layout.Progress.SetActive(card != nullptr);
    _layout.Member.SetGaugeState(card != nullptr);
    if (!card) return;

    const CardProgress progress = CardProgress::Of(*card);
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5.
    _layout.Level.SetNumber(card->Level + 1);
    _layout.Experience.SetText(progress.Text());
    _layout.Member.SetFill(progress.Fill());
}

} // namespace vexa
