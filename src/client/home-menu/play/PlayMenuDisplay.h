/*
 * Declares the play screen as a source of two match requests and as the owner of the way to its
 * trophy and pass counters, which other code reaches through the accessors.
 */
#pragma once

#include "client/home-menu/navigation/CanvasKinds.h"
#include "client/home-menu/play/PassButtonDisplay.h"
#include "client/home-menu/play/TrophyButtonDisplay.h"

namespace vexa {

struct HomeMenuContext;

/// The play screen, where the menu opens.
class PlayMenuDisplay final : public Component {
public:
    PlayMenuDisplay(Node& node, HomeMenuContext& menu);

    Event<> SinglePlayClicked;
    Event<> MultiPlayClicked;

    TrophyButtonDisplay& Trophies() const { return _trophies; }
    PassButtonDisplay& Pass() const { return _pass; }

private:
    void AskForMatch(Event<>& request);
    void Open(TopCanvas canvas);
    void RefreshPlayButton();

    HomeMenuContext& _menu;
    // Must stay declared before the two counters: members are initialized in this order, and both
    // counters are built from parts of the layout.
    PlayMenuLayout _layout;
    TrophyButtonDisplay& _trophies;
    PassButtonDisplay& _pass;
};

} // namespace vexa
