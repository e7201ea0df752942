#include "client/home-menu/shop/ShopItemElementDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/CardProgress.h"
#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "client/home-menu/displays/PriceDisplay.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/RarityColors.h"
#include "core/GameLog.h"

namespace vexa {

namespace {

constexpr Color CountPanelColor = Color::Hex(0x6d1231);
constexpr Color CountPanelGrayColor = Color::Hex(0x363636);
constexpr Color SoldOutFigureColor = Color::Hex(0x66647a);

bool IsOfACard(const Content& content) {
    return content.Type == ContentType::NewEntityItem || content.Type == ContentType::EntityItemPoints ||
           content.Type == ContentType::Skin;
}

int SkinIndexOf(const Content& content) {
    return content.Type == ContentType::Skin ? content.SecondaryId : 0;
}

/// Null for content that is not of a card, or names a skin that the card lacks.
const SkinData* SkinOf(const Content& content) {
    if (!IsOfACard(content)) return nullptr;
    const auto& skins = EntityDisplayData::GetData(content.EntityItemType()).Skins;
    return SkinIndexOf(content) < std::ssize(skins) ? &skins[SkinIndexOf(content)] : nullptr;
}

void ShowHeadshot(TeamMemberRenderer& member, const Toolkit& kit, const Content& content) {
    const SkinData* skin = SkinOf(content);
    member.SetSprite(skin ? skin->HeadshotSprite(kit) : kit.Headshots.Empty());
    member.SetVertexColor(skin ? RarityColors::Get(EntityDisplayData::GetData(content.EntityItemType()).Rarity())
                               : Color::White());
}

} // namespace

std::string ShopItemElementDisplay::NodeName(ShopItemPointer pointer) {
    return fmt::format("Offer{}.{}.{}", static_cast<int>(pointer.PurchaseType), pointer.ShopGroupIndex,
                       pointer.ShopItemIndex);
}

void ShopItemElementDisplay::UseFrame(const ShopItemFrame& frame) {
    _frame = &frame;
    Listen(frame.Button.Clicked, [this] { Clicked.Raise(); });
}

void ShopItemElementDisplay::SetShopDisplay(ShopItemPointer pointer, float xOffset) {
    const ShopItem item = _menu.Data.Inventory.GetShopItem(pointer).value_or(ShopItem::Empty());
    const bool isPurchased = _menu.Data.Inventory.IsPurchased(pointer);

    SetVisualState(true);
    GetNode().SetX(xOffset).SetName(NodeName(pointer));
    _frame->Card.SetAvailability(isPurchased);
    _frame->Price.SetDisplay(item.Cost);
    _frame->Price.SetVisualState(!isPurchased);
    _frame->SoldOut.SetActive(isPurchased);
    ShowContent(item.Content, isPurchased);
}

CardItemDisplay::CardItemDisplay(Node& node, const HomeMenuContext& menu)
    : ShopItemElementDisplay(node, menu), _layout(BuildCardItemLayout(node, menu.Kit)) {
    UseFrame(_layout.Frame);
}

void CardItemDisplay::ShowContent(const Content& content, bool isPurchased) {
    if (content.Type == ContentType::Empty) return SetVisualState(false);

    ShowPicture(content);
    ShowProgress(content, isPurchased);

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
        GameLog::Warning("You are trying to set a CardDisplay with ContentType: {}. This path doesn't exist",
                         static_cast<int>(content.Type));
        return ShowHeadshot(_layout.Member, kit, Content::Empty());
    }
}

void CardItemDisplay::ShowProgress(const Content& content, bool isPurchased) const {
    const bool offersPoints = content.Type == ContentType::EntityItemPoints && !isPurchased;
    const EntityItemInstance* card =
        offersPoints ? _menu.Data.Inventory.GetEntityItemInstance(content.EntityItemType()) : nullptr;

    _layout.Progress.SetActive(card != nullptr);
    _layout.Member.SetGaugeState(card != nullptr);
    if (!card) return;

    const CardProgress progress = CardProgress::Of(*card);
    _layout.Level.SetNumber(card->Level + 1);
    _layout.Experience.SetText(progress.Text());
    _layout.Member.SetFill(progress.Fill());
}

PlacardItemDisplay::PlacardItemDisplay(Node& node, const HomeMenuContext& menu)
    : ShopItemElementDisplay(node, menu), _layout(BuildPlacardItemLayout(node, menu.Kit)) {
    UseFrame(_layout.Frame);
}

void PlacardItemDisplay::ShowContent(const Content& content, bool isPurchased) {
    ShowHeadshot(_layout.Member, _menu.Kit, content);
    _layout.Member.SetAvailability(isPurchased);

    if (const SkinData* skin = SkinOf(content)) {
        _layout.Name.SetText(skin->SkinName);
        EntityItemDisplayHelper::SetInGamePreviewDisplay(_menu.Kit, content.EntityItemType(), SkinIndexOf(content),
                                                         _layout.Preview);
    } else {
        GameLog::Error("PlacardItemDisplay should not display ContentType: {}", static_cast<int>(content.Type));
        _layout.Name.SetText(content.ToDisplayString());
        _layout.Preview.Hide();
    }
}

PosterItemDisplay::PosterItemDisplay(Node& node, const HomeMenuContext& menu)
    : ShopItemElementDisplay(node, menu), _layout(BuildPosterItemLayout(node, menu.Kit)) {
    UseFrame(_layout.Frame);
}

void PosterItemDisplay::ShowContent(const Content& content, bool isPurchased) {
    SplashArtType art = SplashArtType::Default;
    std::string name;

    if (content.Type == ContentType::Empty) {
        name = "Empty";
    } else if (content.Type == ContentType::Pass) {
        art = SplashArtType::VexaPass;
        name = content.ToDisplayString();
    } else if (content.Type == ContentType::Skin) {
        if (content.EntityItemType() == EIT::t_Duke) art = SplashArtType::DukePickup;
        if (const SkinData* skin = SkinOf(content)) name = skin->SkinName;
    }

    _layout.Frame.Card.SetSprite(_menu.Kit.SplashArt.GetSplashArt(art));
    _layout.Name.SetText(name);

    _layout.Figure.Hide();
    _layout.Preview.Hide();
    if (content.Type == ContentType::Skin && art == SplashArtType::Default && SkinOf(content)) {
        ShowFigure(content.ReadAsSkin(), isPurchased);
    }
}

void PosterItemDisplay::ShowFigure(Content::AsSkin skin, bool isPurchased) const {
    EntityItemDisplayHelper::SetMainDisplay(_menu.Kit, skin.EntityItemType, skin.Skin, _layout.Figure);
    _layout.Figure.Main.SetColor(isPurchased ? SoldOutFigureColor : Color::White());
    _layout.Figure.Card.SetAvailability(isPurchased);

    if (isPurchased) return;
    EntityItemDisplayHelper::SetInGamePreviewDisplay(_menu.Kit, skin.EntityItemType, skin.Skin, _layout.Preview);
}

} // namespace vexa
