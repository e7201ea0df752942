#pragma once

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/notice/InConstructionLayout.h"
#include "shared/records/MatchReplayEntry.h"
#include "simulation/sources/PreviewEntry.h"

#include <span>
#include <string>

namespace vexa {

class GroundDesignManager;
class MusicPlayer;

/// What the menu needs from the rest of the game. All of it outlives the menu's last frame.
struct HomeMenuServices {
    Toolkit& Kit;
    DataContext& Data;
    GroundDesignManager& Ground;
    MemoDisplay& Memo;
    /// Something that the player must hear on the first screen of the menu.
    NoticeWord FirstWord{};
};

/// The whole home menu, as the rest of the game sees it. It is made once the assets and the player's data are in,
/// and starts switched off.
class HomeMenuOrchestrator final : public Component {
public:
    HomeMenuOrchestrator(Node& node, const HomeMenuServices& services);

    Event<> SinglePlayerGameTriggered;
    Event<> MultiPlayerGameTriggered;
    Event<const MatchReplayEntry&> MatchReplayTriggered;
    Event<std::span<const PreviewEntry>> PreviewFocused;
    Event<> PreviewUnfocused;
    /// The first word has been shown, and need not be said again at a later start.
    Event<> FirstWordSaid;

    HomeMenuContext& Context() { return _menu; }

    /// `withConstruction` shows the notice that the game is still being built. So does the first start if there is
    /// a first word.
    void StartFromPlayScreen(bool withConstruction);
    void StartFromMatchmakingScreen();
    void TurnOff();

    void CanvasTransitionProxy(BotCanvas canvas, bool forceInstant);

private:
    /// Builds a `Screen(node, menu)` into one of the navigator's canvases.
    template <class Screen>
    Screen& Build(CanvasHolder canvas);

    void BuildFrame(const NoticeWord& firstWord);
    void BuildTeamScreens();
    void BuildShopScreens();
    void BuildPanels();

    HomeMenuContext _menu;
    MusicPlayer& _musicPlayer;
    bool _hasUnsaidFirstWord = false;
};

} // namespace vexa
