/*
 * Shows a full-width shop offer, either as a finished splash picture or as a figure on the default
 * background. ShowContent settles art and name first, then adds the figure only for a skin that
 * has no art of its own.
 */
#include "client/home-menu/shop/PosterItemDisplay.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"

namespace vexa {
namespace {

constexpr Color SoldOutFigureColor = Color::Hex(0x66647a);

} // namespace

PosterItemDisplay::PosterItemDisplay(Node& node, const HomeMenuContext& menu)
    : ShopItemElementDisplay(node, menu), _layout(BuildPosterItemLayout(node, menu.Kit)) {
    UseFrame(_layout.Frame);
}

void PosterItemDisplay::ShowContent(const Content& content, bool isPurchased) {
    // These defaults stand for any type not handled below, which gives the default art and a blank
    // name.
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

    // Hidden first because the display may still hold the figure of an earlier offer. A skin with
    // its own art, or without skin data, stays that way.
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

    // A bought skin keeps its tinted figure but loses the preview, which was already hidden above.
    if (isPurchased) return;
    EntityItemDisplayHelper::SetInGamePreviewDisplay(_menu.Kit, skin.EntityItemType, skin.Skin, _layout.Preview);
}

} // namespace vexa
