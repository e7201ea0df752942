/*
 * Builds one reward counter and the animation that adds a bonus to an earlier value.
 * EnableAndAnimate resets the nodes and returns a sequence whose steps call back into this object,
 * so the object must outlive the animation. ShowBonus is fed by the counting step and uses the
 * last number shown to skip repeats.
 */
#include "client/match-scene/overlays/RewardComponent.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/tween/Tweens.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr float Height = 68;
constexpr float BonusRise = 25;
constexpr float Beat = 0.25f;

/// The texts have a fixed width, and show only once the panel has opened wide enough for them.
constexpr Vec2 TextCenter{22, 4};
constexpr Vec2 TextSize{100, 44};

} // namespace

RewardComponent::RewardComponent(Node& parent, Toolkit& kit, std::string name, std::string_view icon)
    : _audio(kit.AudioPlayer),
      _root(UiKit(kit).Panel(parent, std::move(name), Place::Center({}, {EndSizeDelX, Height})).GetNode()),
      _countText(UiKit(kit).Text(_root, "Count", Place::Center(TextCenter, TextSize), "", TextStyles::Heading)),
      _bonusText(UiKit(kit).Text(_root, "Bonus", Place::Around(Anchor::CenterTop, {TextCenter.x, 0}, TextSize), "",
                                 TextStyles::Title)) {
    // The icon's centre stays 20 from the left edge. That is the middle of the panel while it is
    // 40 wide, and its left end once it is 170 wide.
    UiKit(kit).Icon(_root, "Icon", Place::Around(Anchor::LeftMiddle, {InitialSizeDelX / 2, 4}, Vec2(76)), icon);
}

Animation RewardComponent::EnableAndAnimate(int previousValue, int bonus) {
    _root.SetActive(true).SetScale(0).SetSizeDelta({InitialSizeDelX, Height});
    _countText.SetNumber(previousValue);
    _countText.GetNode().SetActive(false).SetScale(1);
    _bonusText.SetText("");
    _bonusText.SetColor(bonus < 0 ? Colors::Red : Colors::Green);
    _bonusText.GetNode().SetActive(true).SetY(BonusRise);
    // ShowBonus compares with this, so a new run must start from zero again.
    _currentBonusCount = 0;

    const auto count = [this](float value) { ShowBonus(static_cast<int>(value)); };
    const auto addUp = [this, total = previousValue + bonus] {
        _bonusText.GetNode().SetActive(false);
        _countText.SetNumber(total);
        _audio.PlaySound(ClipType::Open);
    };
    // The steps run one after another: the total replaces the bonus after 0.25 + 0.25 + 0.25 + 0.5
    // + 0.5 = 1.75 seconds, and the punch ends at 2.
    return Sequence(
        ScaleTo(_root, 1, Beat, Ease::OutBack), ResizeTo(_root, {EndSizeDelX, Height}, Beat, Ease::OutExpo),
        [this] { _countText.GetNode().SetActive(true); }, Animate(0, static_cast<float>(bonus), Beat, {}, count),
        Wait(2 * Beat), MoveYTo(_bonusText.GetNode(), 0, 2 * Beat, Ease::InBack), addUp,
        PunchScale(_countText.GetNode(), {.Strength = Vec2(1.1f), .Duration = Beat, .Frequency = 10}));
}

void RewardComponent::ShowBonus(int bonus) {
    // Frames at 1.2 and 1.7 both arrive as 1, so the text and the sound change only once for them.
    // A bonus of zero shows no number at all.
    if (bonus == std::exchange(_currentBonusCount, bonus)) return;

    _bonusText.SetText(fmt::format("{:+}", bonus));
    _audio.PlayReusableSound(ClipType::IncrementPoint);
}

} // namespace vexa
