#include "client/home-menu/HomeMenuOrchestrator.h"

#include "client/home-menu/navigation/MenuTransition.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/sounds/MusicPlayer.h"

namespace vexa {

HomeMenuOrchestrator::HomeMenuOrchestrator(Node& node, const HomeMenuServices& services)
    : Component(node),
      _menu{services.Kit, services.Data, services.Memo, node.Add<MenuTransition>(services.Kit, services.Ground)},
      _musicPlayer(node.Add<MusicPlayer>(services.Kit.AudioPlayer)) {
    BuildFrame();
    BuildTeamScreens();
    BuildShopScreens();
    BuildPanels();
}

void HomeMenuOrchestrator::StartFromPlayScreen(bool withConstruction) {
    _musicPlayer.PlayMusic();
    _menu.Transition.InitializeWithPlayScreen();
    _menu.Transition.CanvasTransition(PopUpCanvas::InConstruction, withConstruction);
}

void HomeMenuOrchestrator::StartFromMatchmakingScreen() {
    _musicPlayer.PlayMusic();
    _menu.Transition.InitializeWithMatchmakingScreen();
}

void HomeMenuOrchestrator::TurnOff() {
    _musicPlayer.StopMusic();
    _menu.Transition.TurnOff();
}

void HomeMenuOrchestrator::CanvasTransitionProxy(BotCanvas canvas, bool forceInstant) {
    _menu.Transition.CanvasTransition(canvas, forceInstant);
}

template <class Screen>
Screen& HomeMenuOrchestrator::Build(CanvasHolder canvas) {
    return _menu.Transition.ContentOf(canvas).Add<Screen>(_menu);
}

void HomeMenuOrchestrator::BuildFrame() {}

void HomeMenuOrchestrator::BuildTeamScreens() {}

void HomeMenuOrchestrator::BuildShopScreens() {}

void HomeMenuOrchestrator::BuildPanels() {}

} // namespace vexa
