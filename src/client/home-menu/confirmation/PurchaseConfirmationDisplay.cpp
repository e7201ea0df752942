/*
 * Runs the one pop-up that stands between a tap on an offer and the action it would trigger. Each
 * public setter first calls Open, which stores the action and hides all three pieces, then fills
 * one piece and the price, or cancels if the request cannot be shown. The pieces are reused from
 * one request to the next, so a setter has to overwrite whatever an earlier one may have left.
 * Both ways out go through Close, which hides the panel and hands the stored action back.
 */
#include "client/home-menu/confirmation/PurchaseConfirmationDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "client/home-menu/displays/PriceDisplay.h"
#include "client/home-menu/displays/TeamMemberCardDisplay.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/RarityColors.h"
#include "client/toolkit/helpers/TitleCreator.h"
#include "core/GameLog.h"

namespace vexa {
namespace {

constexpr float PopupOvershoot = 4;
constexpr float PileScale = 1.5f;
constexpr float TicketScale = 2;

std::string Times(int count) {
    return fmt::format("x{}", count);
}

} // namespace

PurchaseConfirmationDisplay::PurchaseConfirmationDisplay(Node& node, HomeMenuContext& menu)
    : Component(node),
      _menu(menu),
      _kit(menu.Kit),
      _layout(BuildPurchaseConfirmationLayout(node, menu.Kit)),
      _darkShadeAnimation(_layout.PopUp.Shade),
      _panelPopupAnimation(_layout.PopUp.Root, PopupOvershoot) {
    // The panel starts hidden; Show is what turns it on.
    _layout.PopUp.Root.SetActive(false);

    Listen(_layout.Confirm.Clicked, [this] { OnPurchaseConfirmed(); });
    Listen(_layout.Cancel.Clicked, [this] { OnCancel(); });
    Listen(_layout.PopUp.Backdrop.Clicked, [this] { OnCancel(); });
}

// Open has to come first: the default case cancels, and the cancel must find this action in place
// to drop it.
void PurchaseConfirmationDisplay::SetStorePurchaseConfirmation(const ShopItem& item, Action action) {
    Open(std::move(action));
    _layout.Price.SetDisplay(item.Cost);

    const Content& content = item.Content;
    switch (content.Type) {
    case ContentType::EntityItemPoints: return SetEntityPointsPurchaseConfirmation(content.ReadAsEntityItemPoints());
    case ContentType::Currency: return SetCurrencyPurchaseConfirmation(content.ReadAsCurrency());
    case ContentType::Skin: return SetEntitySkinPurchaseConfirmation(content.ReadAsSkin());
    case ContentType::Pass: return SetVexaPassPurchaseConfirmation();
    case ContentType::ProfilePicture: return SetProfilePicturePurchaseConfirmation(content.ReadAsProfilePicture());
    default: GameLog::Error("Tried to purchase an item unavailable on the store. Cancelling"); return OnCancel();
    }
}

void PurchaseConfirmationDisplay::SetMarblePurchaseConfirmation(const MarbleShopItem& item, MarblePurchaseCount count,
                                                                Action action) {
    Open(std::move(action));
    // Picture, count and price are all read from this one offer, so they cannot disagree about the
    // number of marbles.
    const ShopItem offer = item.MarbleItem(count);
    ShowMarbles(ToString(item.MarbleType) + " Marble", offer.Content.ReadAsMarble());
    _layout.Price.SetDisplay(offer.Cost);
}

void PurchaseConfirmationDisplay::SetCrushStockMarbleConfirmation(const Content& marble, Action action) {
    Open(std::move(action));
    // Checked after Open, so a refusal closes the canvas and discards the action the same way as a
    // tap on Cancel. The panel has not been shown by then.
    if (marble.Type != ContentType::Marble) return OnCancel();

    const Content::AsMarble stock = marble.ReadAsMarble();
    ShowMarbles(fmt::format("Crush {} {} Marble(s)", stock.Count, ToString(stock.Type)), stock);
    // The price here is the marbles themselves, so the button shows their sprite and a count such
    // as "x3" instead of a currency.
    _layout.Price.SetDisplay(&_kit.UiSprites.GetMarbleSprite(stock.Type), Times(stock.Count));
}

void PurchaseConfirmationDisplay::SetUpgradePurchaseConfirmation(EIT eit, int coinCost, int, Action action) {
    Open(std::move(action));
    const EntityItemInstance* card = _menu.Data.Inventory.GetEntityItemInstance(eit);
    // Without an owned card there is no level to show, so the request is cancelled and its action
    // is dropped unrun.
    if (!card) return OnCancel();

    Show(_layout.Upgrade, "Upgrade " + EntityDisplayData::GetData(eit).DisplayName);
    // Levels are stored one lower than they are shown: a stored level of 3 reads "4->5".
    _layout.Upgrade.Description.SetText(fmt::format("{}->{}", card->Level + 1, card->Level + 2));
    _layout.Upgrade.Card.SetBasicDisplay(*card);
    _layout.Price.SetDisplay({CurrencyType::Coin, coinCost});
}

void PurchaseConfirmationDisplay::OnPurchaseConfirmed() {
    // Close empties the slot before the action runs. The action may therefore open another
    // confirmation without having it wiped afterwards, and a second click finds nothing to run.
    if (const Action action = Close()) action();
}

void PurchaseConfirmationDisplay::OnCancel() {
    _kit.AudioPlayer.PlaySound(ClipType::Close);
    // The returned action is ignored on purpose, which destroys it without running it.
    Close();
}

void PurchaseConfirmationDisplay::Open(Action action) {
    _kit.AudioPlayer.PlayReusableSound(ClipType::Open);
    _darkShadeAnimation.Play();
    // An action still waiting from an earlier request is replaced here and will not run.
    _onConfirmationButtonClicked = std::move(action);

    // With all pieces off, the one that Show turns on is the only one in the panel.
    for (Node* piece : {&_layout.Small.Root, &_layout.Large.Root, &_layout.Upgrade.Root}) piece->SetActive(false);
}

PurchaseConfirmationDisplay::Action PurchaseConfirmationDisplay::Close() {
    _layout.PopUp.Root.SetActive(false);
    _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::PurchaseConfirmation, false);
    // The exchange leaves the member empty, so closing twice gives an empty function the second
    // time.
    return std::exchange(_onConfirmationButtonClicked, nullptr);
}

void PurchaseConfirmationDisplay::Show(const PurchaseConfirmation_Piece& piece, std::string_view title) {
    Node& panel = _layout.PopUp.Root;
    // Only the height follows the piece, for example 530 for the small one and 600 for the large;
    // the width is kept from the current size.
    panel.SetActive(true).SetSize({panel.Size().x, piece.PanelHeight});
    piece.Root.SetActive(true);
    _layout.PopUp.Banner.Title.SetText(title);
    _panelPopupAnimation.Play();
}

void PurchaseConfirmationDisplay::ShowSmall(std::string_view title, const Sprite* splash, const Sprite* image,
                                            std::string_view count) {
    const auto& small = _layout.Small;
    Show(small, title);
    // Either picture may be null. The splash is switched off when it has none, so that an earlier
    // one does not stay behind an image.
    small.Splash.SetEnabled(splash != nullptr);
    small.Splash.SetSprite(splash);
    small.Image.SetSprite(image);
    small.Count.SetText(count);
}

void PurchaseConfirmationDisplay::ShowMarbles(std::string_view title, Content::AsMarble marbles) {
    const auto& large = _layout.Large;
    Show(large, title);
    // The dash sits between picture and count, so the row reads like "marble - x5". Skins use the
    // same label for a sentence, hence both the text and the position are set on each use.
    large.Description.SetText("-");
    large.Description.GetNode().SetPosition(large.MarbleDescriptionPosition);
    // Splash and preview belong to skins, which share this piece, and would otherwise remain from
    // the last skin shown.
    large.Splash.SetEnabled(false);
    large.Preview.Hide();
    large.Image.SetSprite(_kit.UiSprites.GetMarbleSprite(marbles.Type));
    large.Count.SetText(Times(marbles.Count));
}

void PurchaseConfirmationDisplay::SetEntityPointsPurchaseConfirmation(Content::AsPoints points) {
    const EntityDisplayData& card = EntityDisplayData::GetData(points.EntityItemType);
    ShowSmall(card.DisplayName + " Level Points", &card.DefaultSkin().HeadshotSprite(_kit), nullptr,
              Times(points.Count));
    _layout.Small.Splash.SetVertexColor(RarityColors::Get(card.Rarity()));
}

void PurchaseConfirmationDisplay::SetCurrencyPurchaseConfirmation(Content::AsCurrency currency) {
    ShowSmall(TitleCreator::CurrencyTitle(currency.Type, currency.Count), nullptr,
              ContentDisplayHelper::PileOf(_kit, currency.Type, currency.Count), Times(currency.Count));
    // Currency and the pass ticket share this image at different scales, 1.5 and 2, so each sets
    // its own after ShowSmall.
    _layout.Small.Image.SetNormalizedScale(PileScale);
}

void PurchaseConfirmationDisplay::SetEntitySkinPurchaseConfirmation(Content::AsSkin skin) {
    const EntityDisplayData& card = EntityDisplayData::GetData(skin.EntityItemType);
    // If the skin is not among the card's skins, at() throws under the standard containers' rules,
    // with the pop-up already opened.
    const SkinData& look = card.Skins.at(skin.Skin);

    const auto& large = _layout.Large;
    Show(large, look.SkinName);
    large.Description.SetText("Receive new skin");
    large.Description.GetNode().SetPosition(large.SkinDescriptionPosition);
    large.Splash.SetEnabled(true);
    large.Splash.SetSprite(look.HeadshotSprite(_kit));
    large.Splash.SetVertexColor(RarityColors::Get(card.Rarity()));
    // Clears the sprite and count that a marble may have left in the shared piece.
    large.Image.SetSprite(nullptr);
    large.Count.SetText({});
    EntityItemDisplayHelper::SetInGamePreviewDisplay(_kit, skin.EntityItemType, skin.Skin, large.Preview);
}

void PurchaseConfirmationDisplay::SetVexaPassPurchaseConfirmation() {
    ShowSmall("Vexa Pass Ticket", nullptr, &_kit.UiSprites.GetPassTicketUiSprite(true), {});
    _layout.Small.Image.SetNormalizedScale(TicketScale);
}

void PurchaseConfirmationDisplay::SetProfilePicturePurchaseConfirmation(ProfilePictureId picture) {
    ShowSmall(TitleCreator::ProfilePictureTitle(picture), &_kit.ProfilePictures.GetProfilePicture(picture), nullptr,
              {});
}

} // namespace vexa
