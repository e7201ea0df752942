/*
 * Turns a cost into an icon and a text and lays them out as one centred group. The `Cost` overload
 * picks both and hands them to the other one, which also shows the node again. Layout runs last,
 * because it measures the text and checks the sprite that were just set.
 */
#include "client/home-menu/displays/PriceDisplay.h"

#include "client/toolkit/Toolkit.h"

namespace vexa {
namespace {

constexpr float SideMargin = 6;

} // namespace

PriceDisplay::PriceDisplay(Node& node, const Toolkit& kit, Backing backing)
    : Component(node),
      _kit(kit),
      _currencyImage(UiKit(kit).Icon(node, "Currency", Place::Center({}, {}))),
      _costText(UiKit(kit).Text(node, "Cost", Place::Center({}, {}))) {
    if (backing == Backing::Well)
        node.Add<SplashRenderer>(GlobalColorIndex::NoOutline, CardShapes::Flat).SetHitTarget(false);
}

void PriceDisplay::SetDisplay(Cost cost) {
    if (cost.Price <= 0) return SetDisplay(nullptr, "FREE");

    const std::string price = std::to_string(cost.Price);
    if (cost.Type == CurrencyType::FriendPoint) return SetDisplay(nullptr, "FP " + price);

    const CurrencyUiType icon = cost.Type == CurrencyType::Gem ? CurrencyUiType::Gem : CurrencyUiType::Coin;
    SetDisplay(&_kit.UiSprites.GetCurrencyUiSprite(icon), price);
}

void PriceDisplay::SetDisplay(const Sprite* icon, std::string_view text) {
    _costText.SetText(text);
    _currencyImage.SetSprite(icon);
    SetVisualState(true);
    CenterPrice();
}

void PriceDisplay::CenterPrice() {
    const Vec2 room = GetNode().Size();
    const float zoom = room.y / Size.y;
    _costText.SetFontSize(std::max(TextStyles::Normal.Size * zoom, TextStyles::Small.Size));

    const float iconWidth = _currencyImage.GetSprite() ? CurrencyImageWidth * zoom : 0;
    const float textWidth = std::min(_costText.PreferredWidth(), room.x - iconWidth - 2 * SideMargin);
    // Each part shifts by half of the other's width: a 40 wide icon and a 50 wide text span -45 to
    // 45, with centres at -25 and 20. The sprite fills nine tenths of its slot, which leaves a
    // gap.
    _currencyImage.GetNode().SetSize(Vec2(0.9f * iconWidth)).SetX(-textWidth / 2);
    _costText.GetNode().SetSize({textWidth, room.y}).SetX(iconWidth / 2);
}

} // namespace vexa
