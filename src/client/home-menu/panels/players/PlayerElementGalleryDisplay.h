#pragma once

#include "client/home-menu/panels/list/PanelList.h"
#include "client/home-menu/panels/players/PlayerDisplayRepMode.h"
#include "client/home-menu/panels/players/PlayerElementDisplay.h"

namespace vexa {

/// The lists of players: friends, suggestions, requests and the trophy ranking.
class PlayerElementGalleryDisplay final : public PanelList<PlayerElementDisplay> {
public:
    PlayerElementGalleryDisplay(Node& node, HomeMenuContext& menu);

    void ShowFriends();
    void ShowRanking();

private:
    using Mode = PlayerDisplayRepMode;

    void ManualEnable() override;
    void OnClicked(const Item& player) override;

    void SetMode(Mode mode);
    /// Rebuilds the list after `updated` if it is the one that is shown.
    void RefreshOn(Event<>& updated, Mode mode);

    Mode _currentMode = Mode::Friend;
};

} // namespace vexa
