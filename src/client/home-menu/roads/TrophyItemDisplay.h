/*
 * Declares a trophy step in two parts: a display that can be reused, and a rep that keeps what
 * belongs to one index.
 */
#pragma once

#include "client/home-menu/roads/RoadLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "client/toolkit/gallery/ElementRep.h"

namespace vexa {

struct HomeMenuContext;

/// A step of the trophy road: the trophies that it takes, and its reward.
class TrophyItemDisplay final : public DisplayBase {
public:
    TrophyItemDisplay(Node& node, const HomeMenuContext& menu, const CardJumpAnimationBroadcaster& jumps);

    RoadRewardCard& Reward() const { return _layout.Reward; }
    void SetDisplay(int index);

private:
    const HomeMenuContext& _menu;
    TrophyItemLayout _layout;
};

class TrophyItemElementRep final : public ElementRep<TrophyItemDisplay> {
public:
    // Offsets run downwards from the top of the list to the centre of the step: index 0 lies at
    // -125 and index 1 at -375.
    TrophyItemElementRep(HomeMenuContext& menu, int index)
        : ElementRep(-(index + 0.5f) * TrophyItemLayout::Height), _menu(menu), _trophyIndex(index) {}

    void Refresh() override;

private:
    void DisplayElementObtained(TrophyItemDisplay& display) override;
    void OpenTrophyElement();
    void OnOpenTrophyElementSuccess();

    HomeMenuContext& _menu;
    int _trophyIndex;
    // Kept in the rep because a display passes from step to step and could not remember which ones
    // have been seen.
    bool _hasBeenRevealedToPlayer = false;
};

} // namespace vexa
