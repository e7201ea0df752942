/*
 * Keeps the player's name, picture and two counters in step with the menu. The constructor builds
 * the layout, subscribes to transition and profile events, then fills in the current values, since
 * the events only tell of later changes. Taps go out through the menu's navigation.
 */
#include "client/home-menu/bars/UpperBarDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/TextExcerpt.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {

UpperBarDisplay::UpperBarDisplay(Node& node, HomeMenuContext& menu)
    : Component(node),
      _menu(menu),
      _canvas(node.Add<Canvas>(CanvasOrder::Bars)),
      _layout(BuildUpperBarLayout(node, menu.Kit)),
      _coins(_layout.Coins.Root.Add<CurrencyPanel>(_layout.Coins)),
      _gems(_layout.Gems.Root.Add<CurrencyPanel>(_layout.Gems)) {
    // The bar stays hidden until MenuSwitched reports that the menu is on.
    _canvas.SetEnabled(false);
    Listen(menu.Transition.MenuSwitched, [this](bool isOn) { _canvas.SetEnabled(isOn); });
    Listen(menu.Transition.BarsMoved, [this](float offset) { SetYOffset(offset); });
    Listen(menu.Data.Profile.DisplayNameUpdated, [this] { SetDisplayName(); });
    Listen(menu.Data.Profile.ProfilePictureIdUpdated, [this] { SetProfilePicture(); });
    Listen(_layout.Coins.Button.Clicked, [&menu] { menu.Navigation.SetShopGalleryDisplayOffset(0); });
    Listen(_layout.Gems.Button.Clicked, [&menu] { menu.Navigation.SetShopGalleryDisplayOffset(1); });
    Listen(_layout.PlayerInfoButton.Clicked, [&menu] { menu.Navigation.PlayerInfoAddonPanel(PanelMode::PlayerInfo); });

    // Balances are read once here and no balance event is listened to; later changes have to reach
    // the counters through PanelOf.
    _coins.SetAmount(menu.Data.Inventory.Balance(CurrencyType::Coin));
    _gems.SetAmount(menu.Data.Inventory.Balance(CurrencyType::Gem));
    SetProfilePicture();
    SetDisplayName();
}

// The result is null for any currency but coins and gems, so callers must check it.
CurrencyPanel* UpperBarDisplay::PanelOf(CurrencyType currency) const {
    if (currency == CurrencyType::Coin) return &_coins;
    return currency == CurrencyType::Gem ? &_gems : nullptr;
}

// The offset counts from the resting place and does not add up: 100 puts the player's slot at -75
// + 100 = 25, and 0 brings it back.
void UpperBarDisplay::SetYOffset(float offset) {
    _layout.PlayerInfo.SetY(UpperBarLayout::RestingY + offset);
    _coins.SetYOffset(offset);
    _gems.SetYOffset(offset);
}

void UpperBarDisplay::SetProfilePicture() {
    _layout.ProfilePicture.SetSprite(_menu.Kit.ProfilePictures.GetProfilePicture(_menu.Data.Profile.ProfilePictureId));
}

void UpperBarDisplay::SetDisplayName() {
    ShowExcerpt(_layout.DisplayName, _menu.Data.Profile.DisplayName);
}

} // namespace vexa
