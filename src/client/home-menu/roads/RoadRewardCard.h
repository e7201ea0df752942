#pragma once

#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class CardJumpAnimationBroadcaster;
struct CardJumpPose;

/// A reward on either road. It is gray while it is locked, jumps while it can be claimed, and is ticked after that.
class RoadRewardCard final : public Component {
public:
    struct Look {
        GlobalColorIndex Color;
        Place Picture;
        Place Title;
    };

    RoadRewardCard(Node& node, const Toolkit& kit, const CardJumpAnimationBroadcaster& jumps, const Look& look);

    Event<> Clicked;

    Vec2 WorldCenter() const { return GetNode().WorldBounds().Center(); }

    /// Empty content hides the card.
    void SetVisual(bool isReached, bool isOpened, const Content& content);
    void PlayFirstAppearance();

private:
    void OnDisable() override { _appearance.Complete(); }
    void SetPose(const CardJumpPose& pose) const;
    void SetTone(bool isDarkened, bool isGray) const;

    const Toolkit& _kit;
    /// Jumps, so that the node can grow in and the card can sink under a finger meanwhile.
    Node& _jumper;
    PatternRenderer& _baseCard;
    ContentSlot _slot;
    ImageRenderer& _stateIcon;
    bool _isUnlockedAndNotOpened = false;
    Tween _appearance;
};

} // namespace vexa
