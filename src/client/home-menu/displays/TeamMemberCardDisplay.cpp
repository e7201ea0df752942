/*
 * Fills a team card from an item's data and runs the animations for a card shown as a reward.
 * `SetBasicDisplay` and `SetRewardModeDisplay` both build on `SetDisplay`, and points, whether set
 * or animated, go through `ShowProgress`, so that text and gauge agree. The entrance scales the
 * card's own node while the punch scales the face within it, so the two can overlap.
 */
#include "client/home-menu/displays/TeamMemberCardDisplay.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/RarityColors.h"
#include "platform/engine/tween/Tweens.h"
#include "shared/records/EntityItemInstance.h"

namespace vexa {
namespace {

constexpr float RewardPopDuration = 0.5f;
constexpr Vibration RewardPunch{.Strength = {3, 3}, .Duration = 0.1f, .Frequency = 1};

} // namespace

TeamMemberCardDisplay::TeamMemberCardDisplay(Node& node, const Toolkit& kit)
    : DisplayBase(node), _kit(kit), _layout(BuildTeamMemberCardLayout(node, kit)) {
    Listen(_layout.Button.Clicked, [this] { Clicked.Raise(); });
    TurnOffVisualState();
}

void TeamMemberCardDisplay::SetDisplay(const EntityItemInstance* instance, const EntityDisplayData& data,
                                       bool isSelected, float xPosition) {
    // A count still running from before would write its points over the new card's.
    _receivedPointsTween.Stop();
    SetVisualState(true);
    SetXPosition(xPosition);

    const bool isUnlocked = instance != nullptr;
    _layout.Face.SetVertexColor(RarityColors::Get(data.Rarity()));
    _layout.Face.SetSprite(data.DefaultSkin().HeadshotSprite(_kit));
    _layout.Face.SetAvailability(!isUnlocked);
    _layout.Face.SetBorderState(isUnlocked);
    _layout.Face.SetGaugeState(isUnlocked);
    _layout.Details.SetActive(isUnlocked);

    // `instance` is read only in here, since it is null for a locked card. Old texts may stay
    // behind, as the details that hold them are off.
    if (isUnlocked) {
        _layout.ClassIcon.SetSprite(_kit.UiSprites.GetEntityClassSprite(data.EntityClass));
        _layout.Elixir.SetNumber(data.ElixirCost());
        // Levels are stored from zero: a stored 0 reads as 1.
        _layout.Level.SetNumber(instance->Level + 1);
        ShowProgress(CardProgress::Of(*instance));
    }

    if (isSelected) {
        _layout.Press.PressedToSelected();
        GetNode().BringToFront();
    }
}

void TeamMemberCardDisplay::SetBasicDisplay(const EntityItemInstance& instance) {
    SetDisplay(&instance, EntityDisplayData::GetData(instance.EntityItemType), false, GetNode().Position().x);
}

void TeamMemberCardDisplay::SetRewardModeDisplay(const EntityItemInstance& instance, Vec2 worldPosition) {
    SetBasicDisplay(instance);
    _layout.Button.SetEnabled(false);
    _layout.Face.SetHitTarget(false);
    GetNode().SetWorldPosition(worldPosition).SetScale(0);
    // `OutBack` overshoots 1.2 a little before it settles there.
    _scaleTween.Replace(Play(ScaleTo(GetNode(), RewardDisplayScale, RewardPopDuration, Ease::OutBack)));
}

void TeamMemberCardDisplay::SetPointsAndOverrideCurrentPoints(int overridePoints, int requiredPoints) {
    ShowProgress({static_cast<float>(overridePoints), requiredPoints});
}

void TeamMemberCardDisplay::AnimatedReceivedPoints(int startAmount, int endAmount, float emissionDuration,
                                                   int requiredPoints) {
    // Counts in fractions, so that the gauge fills smoothly between whole points.
    _receivedPointsTween.Replace(
        Play(Animate(static_cast<float>(startAmount), static_cast<float>(endAmount), emissionDuration, {},
                     [this, requiredPoints](float points) { ShowProgress({points, requiredPoints}); })));
}

void TeamMemberCardDisplay::PunchRewardScale() {
    // Points that arrive during a punch don't start another, which would begin from a face already
    // off its normal scale.
    if (!_punchTween.IsAlive()) _punchTween = Play(PunchScale(_layout.Face.GetNode(), RewardPunch));
}

void TeamMemberCardDisplay::DisableAfterDelay(float duration) {
    // The hiding waits for both steps: a `duration` of 2 hides the card after 2.5 seconds.
    Play(Sequence(Wait(duration), ScaleTo(GetNode(), 0, RewardPopDuration, Ease::InBack),
                  [this] { TurnOffVisualState(); }));
}

void TeamMemberCardDisplay::ShowProgress(CardProgress progress) const {
    _layout.Points.SetText(progress.Text());
    _layout.Face.SetFill(progress.Fill());
}

} // namespace vexa
