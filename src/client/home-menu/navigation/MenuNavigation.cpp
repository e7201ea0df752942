#include "client/home-menu/navigation/MenuNavigation.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/toolkit/overlays/MemoDisplay.h"

namespace vexa {

void MenuNavigation::SetMemoMessage(std::string_view memo) const {
    _menu.Memo.SetMemo(memo);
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

void MenuNavigation::BackTransitionProxy() const {
    _menu.Transition.CanvasTransitionBack();
}

} // namespace vexa
