#pragma once

#include "client/home-menu/displays/EntityItemDisplayHelper.h"
#include "client/home-menu/rewards/RewardPopUp.h"
#include "client/toolkit/layout/UiKit.h"

namespace vexa {

class TeamMemberCardDisplay;

/// What pops up in the middle of the screen when something is gained. None of it takes touches.
struct RewardLayout {
    /// The rays of the cards lie behind every card, so that none dims its neighbour.
    Node& CardStages;
    /// The parent of everything that flies; the cards lie in front of it.
    Node& Flights;
    Node& Cards;

    RewardPopUp& Entity;
    MainEntityView MainEntity;
    InGamePreviewView MiniEntity;

    RewardPopUp& Marble;
    ImageRenderer& MarbleImage;
    Label& MarbleCount;

    RewardPopUp& Pass;
    SplashRenderer& PassSplash;

    RewardPopUp& ProfilePicture;
    SplashRenderer& ProfilePictureImage;
};

RewardLayout BuildRewardLayout(Node& screen, const Toolkit& kit);

/// A card that gains points, with rays of its own to part it from the cards of the screen behind.
TeamMemberCardDisplay& BuildRewardCard(const RewardLayout& layout, const Toolkit& kit);

} // namespace vexa
