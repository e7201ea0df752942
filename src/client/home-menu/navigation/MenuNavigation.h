#pragma once

#include "client/home-menu/navigation/CanvasKinds.h"
#include "client/home-menu/panels/PanelButtonData.h"
#include "client/home-menu/panels/PanelMode.h"
#include "client/toolkit/helpers/HyperLinker.h"
#include "shared/records/EIT.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vexa {

struct HomeMenuContext;
struct NewsInfoHolder;
struct PlayerGiftInfo;

/// How one screen of the menu leads to another without knowing it.
class MenuNavigation {
public:
    explicit MenuNavigation(HomeMenuContext& menu) : _menu(menu) {}

    /// Shows a toast, in the middle of the screen unless it is told a height.
    void SetMemoMessage(std::string_view memo, float yPosition = 0) const;

    /// Opens one of the community's pages, or says so if the settings give it no address.
    void OpenLink(LinkType link) const;

    bool CanvasTransitionProxy(MainCanvas canvas) const;
    void CanvasTransitionProxy(TopCanvas canvas, MainCanvas previousCanvas) const;
    void CanvasTransitionProxy(PopUpCanvas canvas, bool state) const;
    void BackTransitionProxy() const;

    // The statistics screen.
    /// Without a seat it keeps the card that it shows, and an empty team gets a toast instead.
    void StatCanvasTransitionTeam(std::optional<int> seat, MainCanvas backCanvas) const;
    void StatCanvasTransitionNonTeam(EIT eit, MainCanvas backCanvas) const;

    // The add-on panel.

    /// `mode` is one of the five profile modes. The player's own needs no id.
    void PlayerInfoAddonPanel(PanelMode mode, std::string targetEntityId = {}) const;
    void FriendPlayerGalleryAddonPanel() const;
    void RankingPlayerGalleryAddonPanel() const;
    void NewsGalleryAddonPanel() const;
    void GiftGalleryAddonPanel() const;
    void MatchHistoryAddonPanel() const;
    void OptionsAddonPanel() const;
    void ProfilePictureSelectAddonPanel() const;
    void GiftInfoAddon(const PlayerGiftInfo& gift) const;
    void NewsInfoAddon(const NewsInfoHolder& news) const;
    /// Without a `backAction` the back button closes the panel.
    void SetPanelButtonsProxy(std::vector<PanelButtonData> buttons, std::function<void()> backAction = {}) const;

    // The shop.
    /// Goes to the shop, and scrolls to a group of its offers.
    void SetShopGalleryDisplayOffset(int type) const;

private:
    HomeMenuContext& _menu;
};

} // namespace vexa
