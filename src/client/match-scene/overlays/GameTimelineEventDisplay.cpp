/*
 * Turns events of the running match into a brief coloured headline. SetGameSimulation subscribes
 * to the match's timeline, and each event that fires goes to Announce, which refills the one
 * label, shows the node and starts an animation that ends by hiding it. Disable drops both the
 * subscription and the animation, and the constructor begins in that same hidden state.
 */
#include "client/match-scene/overlays/GameTimelineEventDisplay.h"

#include "client/toolkit/helpers/F64Extensions.h"
#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/tween/Tweens.h"
#include "simulation/GameSimulation.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr float FadeSeconds = 2.5f;
constexpr float PopSeconds = 0.3f;

std::string TextOf(const TimelineEvent& event) {
    const float magnitude = ToFloat(event.Magnitude);
    switch (event.Type) {
    case TimelineEventType::SpeedUp: return fmt::format("x{:.1f} Move Speed", magnitude);
    case TimelineEventType::AllHeal: return fmt::format("+{:.1f} Health", magnitude);
    case TimelineEventType::ElixirUp_2x: return "x2 Elixir";
    }
    // A type without a case gives an empty text, and the animation then runs with nothing to read.
    return {};
}

Color ColorOf(TimelineEventType type) {
    constexpr Color Elixir = Color::Hex(0xf04be0);
    if (type == TimelineEventType::ElixirUp_2x) return Elixir;
    return type == TimelineEventType::AllHeal ? Colors::Green : Colors::Yellow;
}

} // namespace

GameTimelineEventDisplay::GameTimelineEventDisplay(Node& node)
    : Component(node),
      _text(Place::Center({0, 160}, {560, 110}).ApplyTo(node).Add<Label>("", TextStyles::Headline.Sized(88))) {
    Disable();
}

void GameTimelineEventDisplay::SetGameSimulation(GameSimulation& simulation) {
    _timeline = simulation.GameTimelineManager().GameTimelineEventActivated.Subscribe(
        [this](const TimelineEvent& event) { Announce(event); });
}

void GameTimelineEventDisplay::Disable() {
    _timeline.Reset();
    _fadeAnimation.Stop();
    GetNode().SetActive(false);
}

void GameTimelineEventDisplay::Announce(const TimelineEvent& event) {
    _text.SetText(TextOf(event));
    _text.SetColor(ColorOf(event.Type));
    GetNode().SetActive(true).SetScale(0);
    // Both tweens start together: the pop is done after 0.3 seconds, and the node is hidden once
    // the fade ends at 2.5. InExpo leaves the text almost solid for most of that time.
    _fadeAnimation.Replace(
        Play(Together(ScaleTo(GetNode(), 1, PopSeconds, Ease::OutBack), FadeTo(_text, 0, FadeSeconds, Ease::InExpo))
                 .Then([this] { GetNode().SetActive(false); })));
}

} // namespace vexa
