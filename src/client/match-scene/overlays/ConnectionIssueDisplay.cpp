/*
 * Turns the signals of a match's GameManagerMulti into one of three things on screen: the pulsing
 * icon, the waiting banner or the failure panel. The constructor builds all of them once and hides
 * them; OnGameManagerInitialized then shows the root node and subscribes. Each signal leads to one
 * private method, which switches its own part on or off and keeps its animation in a tween of its
 * own, so that Disable can stop the three separately. A lost connection ends the warning and the
 * waiting banner before its panel fades in. The end of the game leads back to Disable.
 */
#include "client/match-scene/overlays/ConnectionIssueDisplay.h"

#include "client/match-scene/managers/GameManagerMulti.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/RawImage.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float LowAlpha = 0.6f;
constexpr float HalfPulse = 0.5f;
constexpr float BackdropAlpha = 0.65f;
constexpr float WaitingPopSeconds = 0.25f;
constexpr std::string_view SavingText =
    "The server cannot save the match just now. It waits, and goes on as soon as it can.";
constexpr std::string_view PlayersAwayText =
    "The server has started again. It waits for the other player to come back, and goes on once they are here, or "
    "soon without them.";

// The switch has no default. Unknown, and a value that matches no case, both reach the return at
// the bottom, so the panel has a text for whatever reason comes in.
std::string_view TextOf(ConnectionFailureReason reason) {
    using enum ConnectionFailureReason;
    switch (reason) {
    case CouldNotFindServer: return "Failed to find server";
    case ServerWasFull: return "Full Server";
    case Rejected: return "Rejected";
    case EntityIdAlreadyConnected: return "EntityId already connected";
    case IncorrectTicketId: return "Incorrect ticket id";
    case HitMaxConnectionAttempts: return "Hit max connection attempts";
    case TransportError: return "Transport Error";
    case TimedOut: return "Timed Out";
    case HitMaxClientInput: return "Hit max client inputs";
    case HitMaxGameTickPatchRequest: return "Hit max patch requests";
    case PoorConnection: return "Poor Connection";
    case Unknown: break;
    }
    return "Unknown error";
}

} // namespace

ConnectionIssueDisplay::ConnectionIssueDisplay(Node& node, const Toolkit& kit, const Node& intro)
    : Component(node), _intro(intro), _layout(ConnectionIssueLayout::Build(node, kit)) {
    Disable();
}

// Subscriptions are added to those already held, so Disable has to come before another manager is
// handed over, or the old one would still be heard. The callbacks capture `this`, which is why the
// subscriptions are kept in a member.
void ConnectionIssueDisplay::OnGameManagerInitialized(const GameManagerMulti& manager) {
    GetNode().SetActive(true);
    _matchSubscriptions += manager.ExperiencedConnectionIssue.Subscribe([this](int level) { PlayWifiWarning(level); });
    _matchSubscriptions +=
        manager.ConnectionFailure.Subscribe([this](ConnectionFailureReason reason) { OnConnectionFailure(reason); });
    _matchSubscriptions += manager.ServerWaiting.Subscribe([this](GameManagerMulti::Wait why) { ShowWaiting(why); });

    // The ticks at hand can still end a match whose connection is lost, and then the result must be within reach.
    _matchSubscriptions += manager.GameEnded.Sub([this] { Disable(); });
}

void ConnectionIssueDisplay::Disable() {
    _matchSubscriptions.Clear();
    _warningAnimation.Stop();
    _failureAnimation.Stop();
    _waitingAnimation.Stop();
    _layout.Warning.GetNode().SetActive(false);
    _layout.Waiting.SetActive(false);
    _layout.DarkBackdrop.GetNode().SetActive(false);
    GetNode().SetActive(false);
}

// Each pulse is two fades of half a second, up to full alpha and back to LowAlpha, so 3 pulses
// take 3 seconds. With 0 the loop adds nothing and only the closing step that hides the icon is
// left.
void ConnectionIssueDisplay::PlayWifiWarning(int pulses) {
    Graphic& icon = _layout.Warning;
    icon.GetNode().SetActive(true);
    icon.SetAlpha(LowAlpha);

    Animation warning;
    for (int pulse = 0; pulse < pulses; ++pulse) {
        warning.Chain(FadeTo(icon, 1, HalfPulse, Ease::InOutQuad))
            .Chain(FadeTo(icon, LowAlpha, HalfPulse, Ease::InOutQuad));
    }
    _warningAnimation.Replace(Play(std::move(warning).Then([&icon] { icon.GetNode().SetActive(false); })));
}

// Wait::Nothing takes the banner down; the other values choose its words and bring it up if it is
// not showing. Its height is chosen only when it comes up, so a banner that is already there stays
// where it is even if the intro ends meanwhile.
void ConnectionIssueDisplay::ShowWaiting(GameManagerMulti::Wait why) {
    Node& banner = _layout.Waiting;
    if (why == GameManagerMulti::Wait::Nothing) {
        _waitingAnimation.Stop();
        banner.SetActive(false);
        return;
    }
    _layout.WaitingMessage.SetText(why == GameManagerMulti::Wait::Saving ? SavingText : PlayersAwayText);
    // A banner that shows already only changes its words.
    if (banner.IsActive()) return;
    // Over the upper half of the field in play; below the intro's cards while they show, as the match has not begun.
    banner.SetY(_intro.IsActive() ? ConnectionIssueLayout::WaitingBelowIntroY : ConnectionIssueLayout::WaitingY);
    // The scale is zeroed before the pop starts, as an earlier showing leaves it at or near 1.
    banner.SetActive(true).SetScale(0);
    _waitingAnimation.Replace(Play(ScaleTo(banner, 1, WaitingPopSeconds, Easing::Overshoot(1))));
}

void ConnectionIssueDisplay::OnConnectionFailure(ConnectionFailureReason reason) {
    // Completed and not just stopped, since the last step of the warning is what hides its icon.
    _warningAnimation.Complete();
    ShowWaiting(GameManagerMulti::Wait::Nothing);
    _layout.FailureReason.SetText(TextOf(reason));
    _layout.DarkBackdrop.GetNode().SetActive(true);
    // The backdrop starts from clear each time, then takes one second to reach BackdropAlpha.
    _layout.DarkBackdrop.SetAlpha(0);
    _failureAnimation.Replace(Play(FadeTo(_layout.DarkBackdrop, BackdropAlpha, 1, Ease::OutQuad)));
}

} // namespace vexa
