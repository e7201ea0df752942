/*
 * Shows the time left in a match as minutes and seconds, driven by the simulation's signals and
 * not by a clock of its own. InitializeCountdownDisplay drops the previous match before it
 * subscribes to the next, so it can be called again for each one.
 */
#include "client/match-scene/overlays/CountdownDisplay.h"

#include "client/toolkit/animations/CardJumpAnimation.h"
#include "client/toolkit/layout/UiKit.h"
#include "simulation/GameSimulation.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr Vec2 PanelSize{212, 50};
constexpr float JumpContentSize = 75;
constexpr F64 HurrySeconds = F64(30);
constexpr Color HurryColor{1, 0.21f, 0.24f};

// Places the parent itself as well: the component's node gets the size and the spot, and the panel
// fills it.
Node& AddPanel(const UiKit& ui, Node& parent) {
    Place::Inside(Anchor::CenterTop, {}, PanelSize).ApplyTo(parent);
    Node& panel = ui.Panel(parent, "Panel", Place::Fill()).GetNode();
    ui.Text(panel, "Title", Place::Center({-42, 3}, {100, 24}), "Time left", TextStyles::Small.Colored(Colors::Muted));
    return panel;
}

} // namespace

// The text is created inside _panel, so _panel has to stay declared before _countdownText in the
// class.
CountdownDisplay::CountdownDisplay(Node& node, const Toolkit& kit)
    : Component(node),
      _panel(AddPanel(UiKit(kit), node)),
      _countdownText(
          UiKit(kit).Text(_panel, "Time", Place::Center({53, 4}, {84, 40}), "", TextStyles::Heading.Sized(32))) {
    Disable();
}

void CountdownDisplay::InitializeCountdownDisplay(GameSimulation& simulation) {
    Disable();
    ShowTime(F64(simulation.GameDurationInSeconds()));
    // Comes after ShowTime, which may have coloured the text, and also clears a red left by the
    // match before.
    _countdownText.SetColor(Color::White());
    GetNode().SetActive(simulation.GameDurationInSeconds() > 0);

    _matchSubscriptions += simulation.TimeLeftUpdated.Subscribe([this](F64 secondsLeft) { ShowTime(secondsLeft); });
    _matchSubscriptions += simulation.GameTimelineManager().GameTimelineEventActivated.Subscribe([this] { Jump(); });
}

void CountdownDisplay::Disable() {
    _matchSubscriptions.Clear();
    _jump.Complete();
    GetNode().SetActive(false);
}

// Rounds up, so 95.4 seconds show as 1:36 and 0:00 appears only when no time is left; a negative
// time counts as 0. The blink tests the unrounded time but picks its colour by the shown second:
// 29.5 shows 0:30 in red, 29 shows 0:29 in white.
void CountdownDisplay::ShowTime(F64 secondsLeft) {
    const int seconds = std::max(F64::CeilToInt(secondsLeft), 0);
    _countdownText.SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    if (secondsLeft < HurrySeconds) _countdownText.SetColor(seconds % 2 == 0 ? HurryColor : Color::White());
}

void CountdownDisplay::Jump() {
    _jump.Replace(Play(CardJumpAnimation::Jump(JumpContentSize, [this](const CardJumpPose& pose) {
        _panel.SetScale(pose.Scale).SetRotation(pose.Rotation);
    })));
}

} // namespace vexa
