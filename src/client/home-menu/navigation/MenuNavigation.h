#pragma once

#include "client/home-menu/navigation/CanvasKinds.h"
#include "shared/records/EIT.h"

#include <optional>
#include <string_view>

namespace vexa {

struct HomeMenuContext;

/// How one screen of the menu leads to another without knowing it.
class MenuNavigation {
public:
    explicit MenuNavigation(HomeMenuContext& menu) : _menu(menu) {}

    /// Shows a toast.
    void SetMemoMessage(std::string_view memo) const;

    bool CanvasTransitionProxy(MainCanvas canvas) const;
    void CanvasTransitionProxy(TopCanvas canvas, MainCanvas previousCanvas) const;
    void CanvasTransitionProxy(PopUpCanvas canvas, bool state) const;
    void BackTransitionProxy() const;

    // The statistics screen.
    /// Without a seat it keeps the card that it shows, and an empty team gets a toast instead.
    void StatCanvasTransitionTeam(std::optional<int> seat, MainCanvas backCanvas) const;
    void StatCanvasTransitionNonTeam(EIT eit, MainCanvas backCanvas) const;

    // The add-on panel.

    // The shop.
    /// Goes to the shop, and scrolls to a group of its offers.
    void SetShopGalleryDisplayOffset(int type) const;

private:
    HomeMenuContext& _menu;
};

} // namespace vexa
