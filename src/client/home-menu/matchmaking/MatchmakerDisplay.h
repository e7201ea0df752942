#pragma once

#include "client/data/matchmaking/MatchmakingState.h"
#include "client/home-menu/matchmaking/MatchmakerLayout.h"
#include "client/toolkit/sounds/ClipPlayer.h"

namespace vexa {

struct HomeMenuContext;

/// Tells the player, in words and sounds, how the search for a match is going.
class MatchmakerDisplay final : public Component {
public:
    MatchmakerDisplay(Node& node, HomeMenuContext& menu);

private:
    void OnMatchmakingStateUpdated(const MatchmakingState& state);
    void OnUpdate() override;

    HomeMenuContext& _menu;
    MatchmakerLayout _layout;
    ClipPlayer _matchPendingClip;
    float _time = 0;
};

} // namespace vexa
