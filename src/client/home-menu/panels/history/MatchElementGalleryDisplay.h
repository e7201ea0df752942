#pragma once

#include "client/home-menu/panels/history/MatchElementDisplay.h"
#include "client/home-menu/panels/list/PanelList.h"

namespace vexa {

/// The stored matches, newest first, each of which can be watched again.
class MatchElementGalleryDisplay final : public PanelList<MatchElementDisplay> {
public:
    MatchElementGalleryDisplay(Node& node, HomeMenuContext& menu);

    Event<const MatchReplayEntry&> MatchReplaySelected;

    void EnableDisplay();

private:
    void OnClicked(const MatchReplayEntry& match) override;
};

} // namespace vexa
