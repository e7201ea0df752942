/*
 * Drives the elixir gauge from a team's events. Each update moves the gray fill at once to the
 * exact amount, while the colour fill and the number change only with the whole amount, through a
 * tween. A spend raises a separate label that hides itself again. Attaching to a team first
 * detaches from the last one.
 */
#include "client/match-scene/input/ElixirGaugeAnimationManager.h"

#include "client/toolkit/helpers/F64Extensions.h"
#include "client/toolkit/renderers/InGameGaugeRenderer.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/tween/Tweens.h"
#include "simulation/teams/ActiveTeam.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr auto GrayFillId = "_GrayFill";
constexpr auto ColorFillId = "_ColorFill";
constexpr float ChangeDuration = 0.25f;

/// The spent amount rises from one to the other.
constexpr float StartingOffset = 0;
constexpr float EndingOffset = 60;

} // namespace

void ElixirGaugeAnimationManager::SetTeam(const ActiveTeam& team) {
    // Goes first so that no tween left from the last team can write its fill over the zeros below.
    Disable();
    _previousColorValue = 0;
    _layout.ElixirText.SetNumber(0);
    _layout.Bar.GetMaterial().Set(GrayFillId, 0.f);
    SetColorFill(0);

    _teamSubscriptions += team.ElixirUpdated.Subscribe([this](F64 amount) { OnUpdateElixir(amount); });
    _teamSubscriptions += team.ElixirUsed.Subscribe([this](F64 cost) { OnElixirUsed(cost); });
}

void ElixirGaugeAnimationManager::Disable() {
    _teamSubscriptions.Clear();
    _elixirAnimation.Complete();
    _elixirUsedSequence.Stop();
    _layout.ElixirUsedText.GetNode().SetActive(false);
}

void ElixirGaugeAnimationManager::OnUpdateElixir(F64 amount) {
    _layout.Bar.GetMaterial().Set(GrayFillId, ToFloat(amount));

    const int wholeAmount = F64::FloorToInt(amount);
    // The previous whole amount is replaced as it is compared: 3.9 to 4.1 goes from 3 to 4 and
    // animates, while 4.1 to 4.6 moves only the gray fill.
    if (std::exchange(_previousColorValue, wholeAmount) != wholeAmount) MainElixirChange(wholeAmount);
}

void ElixirGaugeAnimationManager::OnElixirUsed(F64 cost) {
    // Rounded to tenths, with trailing zeros dropped: 2.04 shows as "-2" and 2.5 as "-2.5".
    _layout.ElixirUsedText.SetText(fmt::format("-{:g}", std::round(ToFloat(cost) * 10) / 10));

    Node& label = _layout.ElixirUsedText.GetNode().SetActive(true).SetY(StartingOffset);
    _elixirUsedSequence.Replace(Play(
        Sequence(MoveYTo(label, EndingOffset, 0.5f, Ease::OutExpo), Wait(0.3f), [&label] { label.SetActive(false); })));
}

void ElixirGaugeAnimationManager::MainElixirChange(int wholeAmount) {
    _layout.ElixirText.SetNumber(wholeAmount);

    Node& number = _layout.ElixirText.GetNode().SetScale(1);
    // Starts from the colour fill now drawn, so a change that interrupts another goes on without a
    // jump.
    _elixirAnimation.Replace(
        Play(Together(Animate(_colorFill, static_cast<float>(wholeAmount), ChangeDuration, Ease::OutBack,
                              [this](float fill) { SetColorFill(fill); }),
                      PunchScale(number, {.Strength = Vec2(0.5f), .Duration = ChangeDuration, .Frequency = 10}))));
}

void ElixirGaugeAnimationManager::SetColorFill(float fill) {
    _colorFill = fill;
    _layout.Bar.GetMaterial().Set(ColorFillId, fill);
}

} // namespace vexa
