/*
 * Fills a trophy step from its index and handles the claim of its reward. The rep stands for a
 * fixed index, while the display is lent to it and may have shown another step before. On getting
 * a display the rep listens for taps and refreshes it; a tap asks the actions to open the reward,
 * and success plays the sound, notifies the reward screen and refreshes the step.
 */
#include "client/home-menu/roads/TrophyItemDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "client/home-menu/roads/RoadRewardCard.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/helpers/TrophyRankHelper.h"
#include "shared/rewards/TrophyRoad.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr float RankingIconScale = 1.4f;

} // namespace

TrophyItemDisplay::TrophyItemDisplay(Node& node, const HomeMenuContext& menu, const CardJumpAnimationBroadcaster& jumps)
    : DisplayBase(node), _menu(menu), _layout(BuildTrophyItemLayout(node, menu.Kit, jumps)) {}

void TrophyItemDisplay::SetDisplay(int index) {
    const DataContext& data = _menu.Data;
    const Content& content = data.Title.TrophyRewards.at(index);
    const int trophies = index * TrophyConstants::TrophyPointIncrement;

    SetVisualState(true);
    GetNode().SetName(fmt::format("Step{}", index));
    _layout.TrophyCount.SetNumber(trophies);
    // Reached goes by the highest trophies, so a reward stays claimable after the player drops
    // below its count.
    _layout.Reward.SetVisual(data.Profile.HighestTrophies >= trophies,
                             ContainsIndex(data.Inventory.UnlockedTrophyElements, index), content);

    // A step without a reward gets no rank either, so it shows the plain dash on the gauge.
    const auto rank =
        content.Type == ContentType::Empty ? std::nullopt : TrophyRankHelper::TryGetRankingTypeByIndex(index);
    _layout.GaugeDash.SetActive(!rank);
    _layout.RankingIcon.SetSprite(rank ? &_menu.Kit.UiSprites.GetRankingUiSprite(*rank) : nullptr);
    _layout.RankingIcon.SetNormalizedScale(RankingIconScale);
}

void TrophyItemElementRep::Refresh() {
    // A rep out of view has no display. It loses nothing by skipping this, since it refreshes when
    // it next gets one.
    if (IsOccupied()) ElementDisplay()->SetDisplay(_trophyIndex);
}

void TrophyItemElementRep::DisplayElementObtained(TrophyItemDisplay& display) {
    ListenWhileShown(display.Reward().Clicked, [this] { OpenTrophyElement(); });
    Refresh();
    // The exchange returns the old flag, so the entrance plays the first time this step is shown
    // and not when it scrolls back into view.
    if (!std::exchange(_hasBeenRevealedToPlayer, true)) display.Reward().PlayFirstAppearance();
}

void TrophyItemElementRep::OpenTrophyElement() {
    _menu.Actions.OpenTrophyRewardElement(_trophyIndex, [this] { OnOpenTrophyElementSuccess(); });
}

void TrophyItemElementRep::OnOpenTrophyElementSuccess() {
    // A claim is settled within the tap, so the step still has its display.
    _menu.Kit.AudioPlayer.PlaySound(ClipType::Unlock);
    _menu.Screens.Rewards->OnTrophyElementUnlockedLocally(_trophyIndex, ElementDisplay()->Reward().WorldCenter());
    Refresh();
}

} // namespace vexa
