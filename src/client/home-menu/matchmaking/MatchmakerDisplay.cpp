/*
 * Shows how a search for a match is going. Updates of the matchmaking state change the status text
 * and the sounds even while the canvas is off, whereas the ring and the emblem move only while it
 * is on.
 */
#include "client/home-menu/matchmaking/MatchmakerDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {
namespace {

constexpr float RingDegreesPerSecond = 50;
constexpr float PulseRate = 4;
constexpr float PulseDepth = 0.05f;

} // namespace

MatchmakerDisplay::MatchmakerDisplay(Node& node, HomeMenuContext& menu)
    : Component(node), _menu(menu), _layout(BuildMatchmakerLayout(node, menu.Kit)) {
    Listen(menu.Data.Matchmaker.MatchmakingStateUpdated,
           [this](const MatchmakingState& state) { OnMatchmakingStateUpdated(state); });
}

void MatchmakerDisplay::OnMatchmakingStateUpdated(const MatchmakingState& state) {
    const MatchmakingStep step = state.MatchmakingStep;
    if (step == MatchmakingStep::None) return;

    AudioPlayer& audio = _menu.Kit.AudioPlayer;
    // Comes before the switch so that the loop ends with the search, and so that a second search
    // update, as when the server fills up, does not lay a new loop over the old one.
    _matchPendingClip.ForceStopSound();

    switch (step) {
    case MatchmakingStep::None: break;
    case MatchmakingStep::CreatingTicket: _layout.LoadingText.SetText("Creating Ticket..."); break;
    case MatchmakingStep::SearchingForMatch:
        _layout.LoadingText.SetText(state.IsServerFull ? "Server Full: Waiting..." : "Searching For Match...");
        _matchPendingClip = audio.PlayLoopingSound(ClipType::MatchPending);
        break;
    case MatchmakingStep::ServerIsDeploying:
    case MatchmakingStep::ServerIsReady:
        _layout.LoadingText.SetText("Found Match!");
        if (CanvasStateOf(GetNode()).IsOn()) audio.PlayReusableSound(ClipType::MatchFound);
        break;
    // The toast comes from whoever leads back to the play screen.
    case MatchmakingStep::CreateTicketFailed:
    case MatchmakingStep::MatchFindFailed: audio.PlayReusableSound(ClipType::Error); break;
    }
}

void MatchmakerDisplay::OnUpdate() {
    if (!CanvasStateOf(GetNode()).IsOn()) return;

    // Time stands still while the canvas is off, so the motion resumes where it stopped. A turn of
    // the ring takes 7.2 seconds; the emblem swings between 0.95 and 1.05 about every 1.6.
    _time += DeltaTime();
    _layout.Ring.SetRotation(RingDegreesPerSecond * _time);
    _layout.Emblem.SetScale(1 + PulseDepth * std::sin(PulseRate * _time));
}

} // namespace vexa
