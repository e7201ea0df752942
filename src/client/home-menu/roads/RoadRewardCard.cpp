/*
 * Shows one reward in one of three states and reports taps on it through Clicked. SetVisual picks
 * the state, and the shared jump broadcaster then drives the pose of the card as long as the
 * reward can be claimed. The entrance scales the outer node while the jump moves the inner one, so
 * both can run at once.
 */
#include "client/home-menu/roads/RoadRewardCard.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/animations/CardJumpAnimationBroadcaster.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {

// The order of the members matters: the card is built under the jumper, and the slot and state
// icon under the card.
RoadRewardCard::RoadRewardCard(Node& node, const Toolkit& kit, const CardJumpAnimationBroadcaster& jumps,
                               const Look& look)
    : Component(node),
      _kit(kit),
      _jumper(AddRect(node, "Jumper")),
      _baseCard(UiKit(kit).PatternPanel(_jumper, "Card", Place::Fill(), look.Color, "pattern_stars")),
      _slot(ContentSlot::Build(_baseCard.GetNode(), kit, look.Picture, look.Title,
                               TextStyles::Normal.Fitted(TextFit::Wrap))),
      _stateIcon(UiKit(kit).Icon(_baseCard.GetNode(), "State", Place::Around(Anchor::RightTop, {-20, -16}, {66, 66}))) {
    Listen(UiKit(kit).MakeButton(_baseCard.GetNode()).Clicked, [this] { Clicked.Raise(); });
    Listen(jumps.JumpAnimationUpdated, [this](const CardJumpPose& pose) {
        if (_isUnlockedAndNotOpened) SetPose(pose);
    });
}

void RoadRewardCard::SetVisual(bool isReached, bool isOpened, const Content& content) {
    _isUnlockedAndNotOpened = isReached && !isOpened;
    // Poses arrive only while the card can be claimed, so a card that stops jumping in mid-air has
    // to be put back here.
    SetPose({});

    GetNode().SetActive(content.Type != ContentType::Empty);
    if (content.Type == ContentType::Empty) return;

    ContentDisplayHelper::DisplayContent(_kit, content, _slot);
    // Claimable is bright without an icon, opened is dark with a tick, and neither reached nor
    // opened is dark and gray with a lock.
    SetTone(!_isUnlockedAndNotOpened, !isReached && !isOpened);
    _stateIcon.GetNode().SetActive(!_isUnlockedAndNotOpened);
    _stateIcon.SetSprite(
        _kit.UiSprites.GetPassStateUiSprite(isOpened ? PassStateUiType::Opened : PassStateUiType::Locked));
}

void RoadRewardCard::PlayFirstAppearance() {
    // Grows from a fifth of the size to full size in half a second, with a slight overshoot.
    // OnDisable completes the tween, so a card hidden halfway is not left small.
    GetNode().SetScale(0.2f);
    _appearance.Replace(Play(ScaleTo(GetNode(), 1, 0.5f, Ease::OutBack)));
}

void RoadRewardCard::SetPose(const CardJumpPose& pose) const {
    _jumper.SetScale(pose.Scale).SetY(pose.YPosition).SetRotation(pose.Rotation);
    _baseCard.SetWhiteTint(pose.WhiteTint);
}

void RoadRewardCard::SetTone(bool isDarkened, bool isGray) const {
    const auto tone = [=](auto&... renderers) {
        (renderers.SetDarkenState(isDarkened), ...);
        (renderers.SetGrayScaleState(isGray), ...);
    };
    tone(_baseCard, _slot.Splash, _slot.Image, _slot.Card);
}

} // namespace vexa
