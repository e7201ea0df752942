/*
 * Opens the add-on panel in its different modes. The openers go through OpenPanel, which hands the
 * mode and its subject to the panel display and then asks the navigation to switch the pop-up on.
 */
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/panels/PanelAddonDisplay.h"
#include "client/home-menu/panels/PanelButtonManager.h"

namespace vexa {
namespace {

// The panel gets its mode first, so it is set up by the time its canvas is switched on. Modes
// without a subject pass an empty one.
void OpenPanel(const HomeMenuContext& menu, PanelMode mode, const PanelAddonDisplay::Subject& subject = {}) {
    menu.Screens.PanelAddon->SetPanelMode(mode, subject);
    menu.Navigation.CanvasTransitionProxy(PopUpCanvas::AddonPanel, true);
}

} // namespace

void MenuNavigation::PlayerInfoAddonPanel(PanelMode mode, std::string targetEntityId) const {
    // The default empty id is passed on as it is, which is how the player's own profile is asked
    // for.
    OpenPanel(_menu, mode, std::move(targetEntityId));
}

void MenuNavigation::FriendPlayerGalleryAddonPanel() const {
    OpenPanel(_menu, PanelMode::FriendPlayerGallery);
}

void MenuNavigation::RankingPlayerGalleryAddonPanel() const {
    OpenPanel(_menu, PanelMode::TrophyPlayerGallery);
}

void MenuNavigation::NewsGalleryAddonPanel() const {
    OpenPanel(_menu, PanelMode::NewsGallery);
}

void MenuNavigation::GiftGalleryAddonPanel() const {
    OpenPanel(_menu, PanelMode::GiftGallery);
}

void MenuNavigation::MatchHistoryAddonPanel() const {
    OpenPanel(_menu, PanelMode::MatchHistory);
}

void MenuNavigation::OptionsAddonPanel() const {
    OpenPanel(_menu, PanelMode::Options);
}

void MenuNavigation::ProfilePictureSelectAddonPanel() const {
    OpenPanel(_menu, PanelMode::ProfilePictureSelect);
}

void MenuNavigation::GiftInfoAddon(const PlayerGiftInfo& gift) const {
    OpenPanel(_menu, PanelMode::GiftInfo, gift);
}

void MenuNavigation::NewsInfoAddon(const NewsInfoHolder& news) const {
    OpenPanel(_menu, PanelMode::NewsInfo, news);
}

void MenuNavigation::SetPanelButtonsProxy(std::vector<PanelButtonData> buttons,
                                          std::function<void()> backAction) const {
    // Replaces the buttons only. It neither opens the panel nor changes its mode.
    _menu.Screens.PanelAddon->Buttons().SetButtons(std::move(buttons), std::move(backAction));
}

} // namespace vexa
