/*
 * Splits a pass step into a reusable display and a rep that remembers what belongs to the step
 * itself. The rep knows its index and place, and passes the index on whenever it has a display to
 * fill.
 */
#pragma once

#include "client/home-menu/roads/RoadLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "client/toolkit/gallery/ElementRep.h"
#include "shared/rewards/PassRoad.h"

namespace vexa {

struct DataContext;
struct HomeMenuContext;

/// A step of the pass road, with its free and its premium reward.
class PassItemDisplay final : public DisplayBase {
public:
    PassItemDisplay(Node& node, const HomeMenuContext& menu, const CardJumpAnimationBroadcaster& jumps);

    RoadRewardCard& Reward(VexaPassCol column) const {
        return column == VexaPassCol::Free ? _layout.Free : _layout.Premium;
    }
    void SetDisplay(int index);

private:
    const DataContext& _data;
    PassItemLayout _layout;
};

class PassItemElementRep final : public ElementRep<PassItemDisplay> {
public:
    // Gives the middle of the step, counted downwards: step 0 lies at -0.5 heights, step 3 at
    // -3.5.
    PassItemElementRep(HomeMenuContext& menu, int index)
        : ElementRep(-(index + 0.5f) * PassItemLayout::Height), _menu(menu), _passIndex(index) {}

    void Refresh() override;

private:
    void DisplayElementObtained(PassItemDisplay& display) override;
    void OpenPassElement(VexaPassCol column);
    void OnOpenPassElementSuccess(VexaPassCol column);

    HomeMenuContext& _menu;
    int _passIndex;
    // Kept here and not in the display, which may show another step later.
    bool _hasBeenRevealedToPlayer = false;
};

} // namespace vexa
