#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

class CardJumpAnimationBroadcaster;
class RoadRewardCard;

/// What both roads have: a list between a header and a footer.
struct RoadFrame {
    Node& List;
    Node& Header;
    Node& Footer;
    ButtonBase& Back;
};

struct TrophyRoadLayout {
    RoadFrame Frame;
    /// Both hang from the top of the list.
    Node& HighestFill;
    Node& CurrentFill;
    Label& CurrentTrophies;
    Label& HighestTrophies;
};

struct TrophyItemLayout {
    static constexpr float Height = 250;

    Label& TrophyCount;
    Node& GaugeDash;
    ImageRenderer& RankingIcon;
    RoadRewardCard& Reward;
};

struct PassRoadLayout {
    static constexpr float LimitRectHeight = 60;

    RoadFrame Frame;
    /// The parent of the steps, below the limit bar.
    Node& Steps;
    /// Lies under the last step that has been reached.
    Node& LimitBar;
    GaugeRenderer& Gauge;
    Label& CurrentExp;
    Label& NextLevel;
};

struct PassItemLayout {
    static constexpr float Height = 320;

    RoadRewardCard& Premium;
    RoadRewardCard& Free;
    ImageRenderer& IndexIcon;
    Label& Index;
};

TrophyRoadLayout BuildTrophyRoadLayout(Node& screen, const Toolkit& kit);
TrophyItemLayout BuildTrophyItemLayout(Node& step, const Toolkit& kit, const CardJumpAnimationBroadcaster& jumps);
PassRoadLayout BuildPassRoadLayout(Node& screen, const Toolkit& kit);
PassItemLayout BuildPassItemLayout(Node& step, const Toolkit& kit, const CardJumpAnimationBroadcaster& jumps);

} // namespace vexa
