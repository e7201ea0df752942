#pragma once

#include "client/home-menu/MenuScreens.h"
#include "client/home-menu/actions/PlayerActions.h"
#include "client/home-menu/navigation/CanvasScene.h"
#include "client/home-menu/navigation/MenuNavigation.h"

namespace vexa {

class MemoDisplay;
class MenuTransition;
struct DataContext;
struct Toolkit;

/// What the menu's screens are handed. It lives as long as they do.
struct HomeMenuContext {
    Toolkit& Kit;
    DataContext& Data;
    MemoDisplay& Memo;
    MenuTransition& Transition;

    MenuNavigation Navigation{*this};
    PlayerActions Actions{*this};
    MenuScreens Screens{};
};

} // namespace vexa
