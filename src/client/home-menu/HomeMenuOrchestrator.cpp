/*
 * Builds the screens of the home menu into the canvases of a MenuTransition and switches the menu
 * on and off. The constructor makes the shared context first, then runs the four build steps,
 * which fill the context's screen pointers as they go. Afterwards one of the two start methods
 * begins the music and picks the opening screen, and TurnOff ends both. Clicks and selections
 * inside the screens are passed on through the orchestrator's own events, so the rest of the game
 * can listen here and need not know the screens.
 */
#include "client/home-menu/HomeMenuOrchestrator.h"

#include "client/home-menu/background/BackgroundCanvas.h"
#include "client/home-menu/bars/LowerBarDisplay.h"
#include "client/home-menu/bars/UpperBarDisplay.h"
#include "client/home-menu/confirmation/PurchaseConfirmationDisplay.h"
#include "client/home-menu/crush/CrushMarbleAnimation.h"
#include "client/home-menu/displays/FullBodyEntityDisplay.h"
#include "client/home-menu/marbles/MarbleShopGalleryDisplay.h"
#include "client/home-menu/matchmaking/MatchmakerDisplay.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/home-menu/notice/InConstructionPanel.h"
#include "client/home-menu/panels/PanelAddonDisplay.h"
#include "client/home-menu/panels/loading/LoadScreenDisplay.h"
#include "client/home-menu/placeholders/QuestDisplay.h"
#include "client/home-menu/play/PlayMenuDisplay.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "client/home-menu/roads/PassGalleryDisplay.h"
#include "client/home-menu/roads/TrophyGalleryDisplay.h"
#include "client/home-menu/shop/ShopGalleryDisplay.h"
#include "client/home-menu/stats/GameplayPreviewDisplay.h"
#include "client/home-menu/stats/StatsDisplay.h"
#include "client/home-menu/team/SelectedEntityItemManager.h"
#include "client/home-menu/team/TeamGalleryDisplay.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/sounds/MusicPlayer.h"

#include <utility>

namespace vexa {

// The context is initialized first because the build steps hand it to the screens by reference.
// The transition has to exist even earlier, since the context holds a reference to it.
HomeMenuOrchestrator::HomeMenuOrchestrator(Node& node, const HomeMenuServices& services)
    : Component(node),
      _menu{services.Kit, services.Data, services.Memo, node.Add<MenuTransition>(services.Kit, services.Ground)},
      _musicPlayer(node.Add<MusicPlayer>(services.Kit.AudioPlayer)),
      _hasUnsaidFirstWord(!services.FirstWord.IsEmpty()) {
    // The order of these four calls matters: later steps use what earlier ones set, and a screen's
    // constructor finds null for a screen that is built after it.
    BuildFrame(services.FirstWord);
    BuildTeamScreens();
    BuildShopScreens();
    BuildPanels();
}

void HomeMenuOrchestrator::StartFromPlayScreen(bool withConstruction) {
    _musicPlayer.PlayMusic();
    _menu.Transition.InitializeWithPlayScreen();
    // The exchange reads the flag and clears it in one step, so the first word forces the notice
    // only once. With a first word and withConstruction false, the first start passes true below
    // and the second passes false.
    const bool saysFirstWord = std::exchange(_hasUnsaidFirstWord, false);
    _menu.Transition.CanvasTransition(PopUpCanvas::InConstruction, withConstruction || saysFirstWord);
    // Raised only after the transition to the notice has been requested, and not at starts without
    // a first word.
    if (saysFirstWord) FirstWordSaid.Raise();
    _menu.Screens.Rewards->CheckAndPlayGameRewardDeltas();
}

// Leaves the first word unsaid, so it still appears at the next start from the play screen.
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

// The screen becomes a component on the canvas's content node and receives the shared context.
// Callers that need to reach it later store the returned reference as a pointer in the context's
// Screens.
template <class Screen>
Screen& HomeMenuOrchestrator::Build(CanvasHolder canvas) {
    return _menu.Transition.ContentOf(canvas).Add<Screen>(_menu);
}

void HomeMenuOrchestrator::BuildFrame(const NoticeWord& firstWord) {
    Node& root = GetNode();
    root.AddChild("Background").Add<BackgroundCanvas>(_menu.Transition);
    root.AddChild("LowerBar").Add<LowerBarDisplay>(_menu.Kit, _menu.Transition);
    _menu.Screens.UpperBar = &root.AddChild("UpperBar").Add<UpperBarDisplay>(_menu);
    // The upper bar and the rewards are set before the canvases are filled, so the constructors of
    // the screens below can already use them.
    _menu.Screens.Rewards = &root.AddChild("Rewards").Add<RewardDisplayManager>(_menu);

    _menu.Screens.Play = &Build<PlayMenuDisplay>(MainCanvas::Play);
    Listen(_menu.Screens.Play->SinglePlayClicked, [this] { SinglePlayerGameTriggered.Raise(); });
    Listen(_menu.Screens.Play->MultiPlayClicked, [this] { MultiPlayerGameTriggered.Raise(); });

    Build<MatchmakerDisplay>(BotCanvas::Matchmaking);
    // The panel gets the first word while the menu is being built; the start methods only decide
    // whether it is shown.
    _menu.Transition.ContentOf(PopUpCanvas::InConstruction).Add<InConstructionPanel>(_menu, firstWord);
    Build<QuestDisplay>(TopCanvas::Quests);
    BuildComingSoonLayout(_menu.Transition.ContentOf(MainCanvas::Club), _menu.Kit, "Club", "tab_club",
                          "The clubhouse is still being built.");
}

void HomeMenuOrchestrator::BuildTeamScreens() {
    MenuScreens& screens = _menu.Screens;
    screens.Figure = &GetNode().AddChild("Hero").Add<FullBodyEntityDisplay>(_menu.Kit);
    // bind_front copies the pointer as it is now, so the figure has to be built before this line,
    // and setting Figure again later would not redirect the listener.
    Listen(_menu.Transition.FigureCanvasChanged,
           std::bind_front(&FullBodyEntityDisplay::SetTargetCanvasStateBroadcaster, screens.Figure));

    // This manager sits on the menu's own node because it belongs to no single canvas. Its button
    // goes into the content of the play canvas.
    screens.SelectedEntity = &GetNode().Add<SelectedEntityItemManager>(_menu);
    screens.SelectedEntity->AddCenterButton(AddFigureButton(_menu.Transition.ContentOf(MainCanvas::Play), _menu.Kit));

    Build<TeamGalleryDisplay>(MainCanvas::Team);
    screens.Stats = &Build<StatsDisplay>(TopCanvas::Stats);
    // The preview is part of the stats screen, so its pointer can be taken only once that screen
    // exists.
    screens.GameplayPreview = &screens.Stats->Preview();
    Listen(screens.GameplayPreview->PreviewFocused,
           [this](std::span<const PreviewEntry> entries) { PreviewFocused.Raise(entries); });
    Listen(screens.GameplayPreview->PreviewUnfocused, [this] { PreviewUnfocused.Raise(); });
}

void HomeMenuOrchestrator::BuildShopScreens() {
    // Comes before the shops, so that their constructors already find the confirmation screen.
    _menu.Screens.PurchaseConfirmation = &Build<PurchaseConfirmationDisplay>(PopUpCanvas::PurchaseConfirmation);
    _menu.Screens.Shop = &Build<ShopGalleryDisplay>(MainCanvas::Shop);
    Build<MarbleShopGalleryDisplay>(MainCanvas::MarbleShop);
    // The marble shop is built before this, so its constructor still sees Crush as null and can
    // use it only in later calls.
    _menu.Screens.Crush = &Build<CrushMarbleAnimation>(TopCanvas::CrushMarbleAnimationDisplay);
    // The two road galleries place themselves through their own static Build and leave no pointer
    // in Screens.
    TrophyGalleryDisplay::Build(_menu.Transition.ContentOf(TopCanvas::TrophyReward), _menu);
    PassGalleryDisplay::Build(_menu.Transition.ContentOf(TopCanvas::VexaPass), _menu);
}

void HomeMenuOrchestrator::BuildPanels() {
    // Among the screens built here, only the load screen comes later, so the other constructors
    // find PanelAddon null.
    _menu.Screens.PanelAddon = &Build<PanelAddonDisplay>(PopUpCanvas::AddonPanel);
    Listen(_menu.Screens.PanelAddon->MatchReplaySelected,
           [this](const MatchReplayEntry& match) { MatchReplayTriggered.Raise(match); });

    Build<LoadScreenDisplay>(PopUpCanvas::LoadScreen);
}

} // namespace vexa
