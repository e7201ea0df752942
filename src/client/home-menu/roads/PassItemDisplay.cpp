/*
 * Draws a step of the pass road and lets its two rewards be claimed. A rep fills a display with
 * its own index whenever it obtains one, so a display can serve different steps in turn. A tap
 * asks the menu's actions to open the reward, and only their success callback plays it and redraws
 * the step.
 */
#include "client/home-menu/roads/PassItemDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "client/home-menu/roads/RoadRewardCard.h"
#include "client/toolkit/Toolkit.h"

#include <fmt/format.h>

namespace vexa {

PassItemDisplay::PassItemDisplay(Node& node, const HomeMenuContext& menu, const CardJumpAnimationBroadcaster& jumps)
    : DisplayBase(node), _data(menu.Data), _layout(BuildPassItemLayout(node, menu.Kit, jumps)) {}

void PassItemDisplay::SetDisplay(int index) {
    const PlayerInventory& inventory = _data.Inventory;
    const PassContentHolder& rewards = _data.Title.PassRewards.at(index);
    // Step 0 is reached with no points at all.
    const bool isReached = _data.Profile.PassPoints >= index * PassConstants::PassPointIncrement;

    SetVisualState(true);
    GetNode().SetName(fmt::format("Step{}", index));
    _layout.Index.SetNumber(index + 1);
    _layout.IndexIcon.SetGrayScaleState(!isReached);
    _layout.Free.SetVisual(isReached, ContainsIndex(inventory.UnlockedFreeElements, index), rewards.FreeContent);
    // The premium reward needs the pass as well as the points, while the step's icon goes by the
    // points alone.
    _layout.Premium.SetVisual(isReached && inventory.HasPass, ContainsIndex(inventory.UnlockedPremElements, index),
                              rewards.PremiumContent);
}

void PassItemElementRep::Refresh() {
    // A step without a display has nothing to redraw; it catches up when it obtains one.
    if (IsOccupied()) ElementDisplay()->SetDisplay(_passIndex);
}

void PassItemElementRep::DisplayElementObtained(PassItemDisplay& display) {
    Refresh();
    for (const VexaPassCol column : {VexaPassCol::Free, VexaPassCol::Prem}) {
        ListenWhileShown(display.Reward(column).Clicked, [this, column] { OpenPassElement(column); });
        if (!_hasBeenRevealedToPlayer) display.Reward(column).PlayFirstAppearance();
    }
    // Set after the loop, so that both rewards get their first appearance. Inside it, the premium
    // one would miss out.
    _hasBeenRevealedToPlayer = true;
}

void PassItemElementRep::OpenPassElement(VexaPassCol column) {
    _menu.Actions.OpenPassRoadElement(column, _passIndex, [this, column] { OnOpenPassElementSuccess(column); });
}

void PassItemElementRep::OnOpenPassElementSuccess(VexaPassCol column) {
    // A claim is settled within the tap, so the step still has its display.
    _menu.Kit.AudioPlayer.PlaySound(ClipType::Unlock);
    // The reward's place on the screen becomes the point that the gain flies from.
    _menu.Screens.Rewards->OnPassElementUnlockedLocally(column, _passIndex,
                                                        ElementDisplay()->Reward(column).WorldCenter());
    Refresh();
}

} // namespace vexa
