/*
 * Decides which canvas is shown and animates the change. Swipes, requests and back steps set the
 * target and the previous canvas, then StartMove runs an animation whose steps place both and
 * whose end switches the previous one off. Horizontal moves run between pages, and those that a
 * swipe caused can be caught by a finger. Vertical moves lead to and from the other screens and
 * use the back stack. Bars, colours and figure follow by events, while the ground is moved
 * directly. Touches are heard only after one of the Initialize methods has subscribed to them.
 */
#include "client/home-menu/navigation/MenuTransition.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/helpers/SD.h"
#include "client/toolkit/overlays/GroundDesignManager.h"

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

/// How far a page is dragged before its neighbour is switched on.
constexpr float CanvasEnableOffsetThreshold = 150;
/// What offset and velocity must add up to for the page to change.
constexpr float CanvasChangeThreshold = 400;
/// Stands in for the velocity of a release that has none.
constexpr float RestingVelocity = 200;
// Anything slower counts as no velocity, which also keeps the division by it on release away from
// zero.
constexpr float SlowestVelocity = 0.001f;

constexpr float CanvasTransitionDuration = 0.3f;
constexpr float MaxCanvasTransitionDuration = 0.6f;
constexpr float Overshoot = 0.68f;

// The sign of a vertical move. The target starts at minus the screen height times this, so a
// downward move starts it at plus one height, above the screen.
constexpr float Downwards = -1;
constexpr float Upwards = 1;

/// The page to the right for a direction of 0 or more, else the one to the left.
std::optional<MainCanvas> MainOther(MainCanvas page, float direction) {
    const int index = static_cast<int>(page) + (direction >= 0 ? 1 : -1);
    if (index < 0 || index >= MainCanvasCount) return std::nullopt;
    return static_cast<MainCanvas>(index);
}

/// Onwards from beyond the threshold, and back from anywhere else.
float VelocityAtRest(float offset) {
    // At an offset of 450 this gives 200, and their sum of 650 passes the threshold, so the page
    // changes. At 300 it gives -200, and the sum of 100 leaves it where it was.
    const float onwards = offset >= 0 ? RestingVelocity : -RestingVelocity;
    return std::abs(offset) > CanvasChangeThreshold ? onwards : -onwards;
}

} // namespace

MenuTransition::MenuTransition(Node& node, Toolkit& kit, GroundDesignManager& ground)
    : Component(node), _kit(kit), _ground(ground), _canvases(node) {}

bool MenuTransition::IsAcceptingInput() const {
    // A move made on request cannot be interrupted by touch, but one that a swipe started can be
    // caught again.
    return IsOnPages() && !_canvases.IsAnyPopUpOn() && (!IsMoving() || _animationIsCausedBySwipe);
}

void MenuTransition::InitializeWithPlayScreen() {
    // Clears earlier subscriptions too, so starting again does not handle each touch twice.
    TurnOff();
    _input += _kit.TouchInput.InputDown.Subscribe(std::bind_front(&MenuTransition::InputDownViewPort, this));
    _input += _kit.TouchInput.InputPress.Subscribe(std::bind_front(&MenuTransition::InputPressViewPort, this));
    _input += _kit.TouchInput.InputRelease.Subscribe(std::bind_front(&MenuTransition::InputReleaseViewPort, this));

    _targetCanvas = MainCanvas::Play;
    // ChangeOffsetX raises PagesMoved only if there is a neighbour, so one is named even though
    // nothing slides here.
    _previousCanvas = MainCanvas::Team;
    _backStack.clear();

    MenuSwitched.Raise(true);
    BarsMoved.Raise(0);
    ColorsChanged.Raise(_canvases[_targetCanvas].GetLook().Colors);
    PageChosen.Raise(MainCanvas::Play);
    _ground.SetIdlePosition();

    _canvases[_targetCanvas].SetCanvasState(true);
    FinishHorizontalMove();
    AttachFigureToPlay();
}

void MenuTransition::InitializeWithMatchmakingScreen() {
    InitializeWithPlayScreen();
    CanvasTransition(BotCanvas::Matchmaking, true);
}

void MenuTransition::TurnOff() {
    _input.Clear();
    _drag.reset();
    _canvasAnimation.Stop();
    _groundAnimation.Stop();
    MenuSwitched.Raise(false);
    _canvases.TurnOffAll();
}

bool MenuTransition::CanvasTransition(MainCanvas type) {
    if (!IsOnPages() || TargetPage() == type) return false;

    // Stopping a vertical move would leave the bars half way.
    if (!PreviousPage()) _canvasAnimation.Complete();
    // A horizontal move is stopped where it is. Its finish does not run, so the page it was
    // leaving is switched off by the next line.
    _canvasAnimation.Stop();
    TurnOffPrevious();

    PageChosen.Raise(type);
    _kit.AudioPlayer.PlaySound(ClipType::Swipe);

    // From Play to Club the new page starts at 790 and the old one at 0, as if they were adjacent.
    // The pages between them are skipped.
    const bool comesFromTheRight = type > TargetPage();
    _previousCanvas = std::exchange(_targetCanvas, type);
    AttachFigureToPlay();
    MoveCanvasHorizontal(comesFromTheRight ? TotalWidth : -TotalWidth, CanvasTransitionDuration);
    return true;
}

void MenuTransition::CanvasTransition(TopCanvas type, CanvasHolder backCanvas) {
    if (IsMoving() || _targetCanvas == CanvasHolder(type)) return;

    // A button can be hit on a page that is sliding out. The way back is then to the one that the bars stand for.
    _backStack.push_back(IsOnPages() ? _targetCanvas : backCanvas);
    BeginVerticalMove(type);

    // Coming from the play screen, the figure is in place already and stays while the screens slide past it.
    if (type == TopCanvas::Stats) {
        FigureCanvasChanged.Raise(PreviousPage() == MainCanvas::Play ? nullptr : &_canvases[type].Broadcaster());
    }
    MoveCanvasVertical(Downwards);
    MoveGround();
}

void MenuTransition::CanvasTransition(BotCanvas type, bool forceInstant) {
    if (IsMoving() || _targetCanvas == CanvasHolder(type)) return;

    // Matchmaking leads back to the play screen wherever it was opened from.
    _backStack.push_back(MainCanvas::Play);
    BeginVerticalMove(type);
    MoveCanvasVertical(Upwards, forceInstant);
}

void MenuTransition::CanvasTransition(PopUpCanvas canvas, bool state) {
    if (state && IsMoving() && canvas != PopUpCanvas::LoadScreen) return;

    // Pages held half way by a finger are put in place before the pop-up covers them.
    if (state) SettleCaughtPages();
    _canvases[canvas].SetCanvasState(state);
}

void MenuTransition::CanvasTransitionBack() {
    if (IsOnPages() || IsMoving()) return;

    CanvasHolder target = MainCanvas::Play;
    if (!_backStack.empty()) {
        target = _backStack.back();
        _backStack.pop_back();
    }
    // A page is the end of the way back. If Stats was opened from Quests with Team to return to,
    // the stack is Play, Team: going back shows Team and drops Play.
    if (std::holds_alternative<MainCanvas>(target)) _backStack.clear();

    // Must be read before BeginVerticalMove replaces the target. A screen that came from above
    // leaves upwards, and one from below leaves downwards.
    const bool leavesTop = std::holds_alternative<TopCanvas>(_targetCanvas);
    BeginVerticalMove(target);
    MoveCanvasVertical(leavesTop ? Upwards : Downwards);
    MoveGround();
}

void MenuTransition::InputDownViewPort(Vec2 position) {
    if (!IsAcceptingInput()) return;

    _canvasAnimation.Stop();
    // The offset at which the animation was stopped is kept, so the page goes on from there
    // without a jump.
    _drag = Drag{position.x, _currentOffset};
}

void MenuTransition::InputPressViewPort(Vec2 position, InputDirection direction) {
    if (!IsAcceptingInput()) return;

    // The finger came down while the pages were not to be touched.
    if (!_drag) InputDownViewPort(position);

    // Until the direction is known the start follows the finger. If it is settled at 112 after a
    // touch at 100, a finger at 130 has moved the page by 18 and not by 30.
    if (direction == InputDirection::None) _drag->MouseStartPosition = position.x;
    if (direction != InputDirection::Horizontal) return;

    const float offset = position.x + _drag->StartingCanvasOffset - _drag->MouseStartPosition;
    // The sign is turned because dragging to the right uncovers the page on the left.
    const std::optional<MainCanvas> neighbour = MainOther(TargetPage(), -offset);
    // The finger has crossed the centre, so the page on the other side goes off before the new
    // neighbour takes its place.
    if (neighbour != PreviousPage()) TurnOffPrevious();
    _previousCanvas = neighbour;
    ChangeOffsetX(offset);

    if (!neighbour) return;
    _canvases[*neighbour].SetCanvasState(std::abs(offset) > CanvasEnableOffsetThreshold);
    AttachFigureToPlay();
}

void MenuTransition::InputReleaseViewPort(Vec2, float velocity, InputDirection direction) {
    // Taking the drag away here makes a second release, or one without a touch before it, do
    // nothing.
    if (!std::exchange(_drag, std::nullopt) || !IsOnPages() || IsMoving()) return;

    // A tap on a page at rest is no move, so what it asks for next is not dropped.
    if (_currentOffset == 0) {
        FinishHorizontalMove();
        return;
    }

    // A page that was caught in flight settles whatever the finger did next.
    if (direction != InputDirection::Horizontal || std::abs(velocity) < SlowestVelocity) {
        velocity = VelocityAtRest(_currentOffset);
    }

    const std::optional<MainCanvas> neighbour = PreviousPage();
    // The last condition stops a flick back towards the centre. With the left neighbour showing at
    // an offset of 50 and a velocity of -500, the sum passes the threshold, but from that
    // neighbour the flick leads to the current page, so nothing changes.
    if (neighbour && std::abs(velocity + _currentOffset) > CanvasChangeThreshold &&
        MainOther(*neighbour, -velocity) != TargetPage()) {
        std::swap(_targetCanvas, *_previousCanvas);
        PageChosen.Raise(*neighbour);
    }
    AttachFigureToPlay();

    // After a swap this is the neighbour's own offset. With the old page at -450 the right
    // neighbour stands at 340, and it slides on from there.
    const float start = _canvases[_targetCanvas].Broadcaster().CurrentXOffset();
    const float duration = std::abs(start / velocity);
    MoveCanvasHorizontal(start, std::clamp(duration, CanvasTransitionDuration, MaxCanvasTransitionDuration));
    // Has to follow the call, since StartMove resets it.
    _animationIsCausedBySwipe = true;
}

std::optional<MainCanvas> MenuTransition::PreviousPage() const {
    // Empty as well when the previous canvas is a screen and not a page, which is how vertical
    // moves are told apart.
    const MainCanvas* page = _previousCanvas ? std::get_if<MainCanvas>(&*_previousCanvas) : nullptr;
    return page ? std::optional(*page) : std::nullopt;
}

void MenuTransition::ChangeOffsetX(float offset) {
    _currentOffset = offset;
    _canvases[_targetCanvas].SetOffsetX(offset);

    const std::optional<MainCanvas> neighbour = PreviousPage();
    if (!neighbour) return;

    // The order of the enum decides the side: a page with a lower value lies one width to the
    // left.
    _canvases[*neighbour].SetOffsetX(offset + (*neighbour < TargetPage() ? -TotalWidth : TotalWidth));
    PagesMoved.Raise(TargetPage(), *neighbour, std::abs(offset) / TotalWidth);
}

void MenuTransition::MoveCanvasHorizontal(float startOffset, float duration) {
    _canvases[_targetCanvas].SetCanvasState(true);
    ChangeOffsetX(startOffset);
    StartMove(startOffset, duration, [this](float x) { ChangeOffsetX(x); }, [this] { FinishHorizontalMove(); });
}

void MenuTransition::FinishHorizontalMove() {
    ChangeOffsetX(0);
    PageReached.Raise(TargetPage());
    TurnOffPrevious();
}

/// A finger that catches the pages in flight may land on a button.
void MenuTransition::SettleCaughtPages() {
    // On a page without an animation, the offset may still be that of a drag. This must run while
    // the target is still that page.
    if (IsOnPages() && !IsMoving()) FinishHorizontalMove();
}

void MenuTransition::BeginVerticalMove(CanvasHolder target) {
    SettleCaughtPages();
    _kit.AudioPlayer.PlaySound(ClipType::Swipe);
    _previousCanvas = std::exchange(_targetCanvas, target);
    _canvases[*_previousCanvas].Broadcaster().BroadcastVerticalMovement(false);
    _canvases[_targetCanvas].Broadcaster().BroadcastVerticalMovement(true);
}

void MenuTransition::ChangeOffsetY(float y, float direction) {
    const float height = SD(GetEngine()).ScreenUiHeight;
    // The previous canvas keeps one screen height ahead of the target. Moving downwards, y runs
    // from the height to 0 while this runs from 0 to minus the height.
    const float previousY = height * direction + y;
    CanvasScene& target = _canvases[_targetCanvas];
    CanvasScene& previous = _canvases[*_previousCanvas];

    target.SetOffsetY(y);
    previous.SetOffsetY(previousY);
    // The bars belong to the pages and move with whichever of the two canvases is one. Between two
    // screens they stay put.
    if (IsOnPages() || PreviousPage()) BarsMoved.Raise(IsOnPages() ? y : previousY);

    // Runs from 0 at the start to 1 when the target is in place, and blends the colours from the
    // old canvas to the new.
    const float covered = std::clamp(1 - std::abs(y / height), 0.0f, 1.0f);
    const BackdropColors& from = previous.GetLook().Colors;
    const BackdropColors& to = target.GetLook().Colors;
    ColorsChanged.Raise({Lerp(from.Background, to.Background, covered), Lerp(from.Foreground, to.Foreground, covered)});
}

void MenuTransition::MoveCanvasVertical(float direction, bool forceInstant) {
    const float start = -SD(GetEngine()).ScreenUiHeight * direction;
    _canvases[_targetCanvas].SetCanvasState(true);
    _canvases[_targetCanvas].SetOffsetY(start);

    if (forceInstant) {
        FinishVerticalMove(direction);
        return;
    }
    StartMove(
        start, CanvasTransitionDuration, [this, direction](float y) { ChangeOffsetY(y, direction); },
        [this, direction] { FinishVerticalMove(direction); });
}

void MenuTransition::FinishVerticalMove(float direction) {
    // Sets the exact end position, which is also the only placing of both canvases in an instant
    // move.
    ChangeOffsetY(0, direction);
    if (IsOnPages()) {
        PageReached.Raise(TargetPage());
        AttachFigureToPlay();
    }
    TurnOffPrevious();
}

void MenuTransition::StartMove(float from, float duration, std::function<void(float)> step,
                               std::function<void()> finish) {
    _animationIsCausedBySwipe = false;
    // Ends a drag still in progress, so that its finger cannot pull at the new move.
    _drag.reset();
    _canvasAnimation.Replace(Play(Sequence(Animate(from, 0, duration, Easing::Overshoot(Overshoot), std::move(step)),
                                           [this, finish = std::move(finish)] {
                                               // Over from here on, so that a listener may start the next move.
                                               _canvasAnimation = {};
                                               // The previous canvas is off and the target in place
                                               // before listeners hear that the move is over.
                                               finish();
                                               OnFinishedAnimating.Raise();
                                           })));
}

void MenuTransition::TurnOffPrevious() {
    if (_previousCanvas) _canvases[*_previousCanvas].SetCanvasState(false);
}

void MenuTransition::AttachFigureToPlay() {
    // If Play is neither of the two canvases, the figure keeps following whatever it followed
    // before.
    if (_targetCanvas == CanvasHolder(MainCanvas::Play) || PreviousPage() == MainCanvas::Play) {
        FigureCanvasChanged.Raise(&_canvases[MainCanvas::Play].Broadcaster());
    }
}

void MenuTransition::MoveGround() {
    const bool stays = _canvases[_targetCanvas].GetLook().GroundDesignOn;
    _groundAnimation.Replace(stays ? _ground.MoveToIdlePosition() : _ground.MoveDownwardOffScreen());
}

} // namespace vexa
