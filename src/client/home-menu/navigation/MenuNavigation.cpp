/*
 * Turns requests from the menu's screens into calls on the transition, the toast and the screens'
 * own displays. It keeps no state besides the context, so whether a request is carried out is
 * decided by the transition, or by the checks made here before a display is touched.
 */
#include "client/home-menu/navigation/MenuNavigation.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/home-menu/shop/ShopGalleryDisplay.h"
#include "client/home-menu/stats/StatsDisplay.h"
#include "client/home-menu/team/SelectedEntityItemManager.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/overlays/MemoDisplay.h"

namespace vexa {

void MenuNavigation::SetMemoMessage(std::string_view memo, float yPosition) const {
    _menu.Memo.SetMemo(memo, false, yPosition);
}

void MenuNavigation::OpenLink(LinkType link) const {
    _menu.Kit.AudioPlayer.PlaySound(ClipType::Click);
    if (!_menu.Kit.HyperLinker.URLs.contains(link)) return SetMemoMessage("Not open yet");

    _menu.Kit.HyperLinker.OpenURL(link);
}

bool MenuNavigation::CanvasTransitionProxy(MainCanvas canvas) const {
    return _menu.Transition.CanvasTransition(canvas);
}

void MenuNavigation::CanvasTransitionProxy(TopCanvas canvas, MainCanvas previousCanvas) const {
    _menu.Transition.CanvasTransition(canvas, previousCanvas);
}

void MenuNavigation::CanvasTransitionProxy(PopUpCanvas canvas, bool state) const {
    _menu.Transition.CanvasTransition(canvas, state);
}

void MenuNavigation::SetShopGalleryDisplayOffset(int type) const {
    // The result is not looked at: the offset is set as well when the shop is the target already
    // and no page moves.
    CanvasTransitionProxy(MainCanvas::Shop);
    _menu.Screens.Shop->ForceChangeOffset(type);
}

void MenuNavigation::BackTransitionProxy() const {
    _menu.Transition.CanvasTransitionBack();
}

void MenuNavigation::StatCanvasTransitionTeam(std::optional<int> seat, MainCanvas backCanvas) const {
    // The transition drops this request during a move, so the screen's mode must not be changed
    // then either.
    if (_menu.Transition.IsMoving()) return;
    if (!_menu.Screens.SelectedEntity->CurrentSelectedEntityItem()) return SetMemoMessage("Your team is empty");

    // A seat of 0 counts as given, since the optional is tested and not the number in it.
    if (seat) _menu.Screens.Stats->EnableTeamMemberMode(*seat);
    CanvasTransitionProxy(TopCanvas::Stats, backCanvas);
}

void MenuNavigation::StatCanvasTransitionNonTeam(EIT eit, MainCanvas backCanvas) const {
    if (_menu.Transition.IsMoving()) return;

    _menu.Screens.Stats->EnableNonMemberMode(eit);
    CanvasTransitionProxy(TopCanvas::Stats, backCanvas);
}

} // namespace vexa
