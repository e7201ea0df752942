/*
 * Plays the marble crush as one coroutine that steps through zoom, intro, tap, strike, strain,
 * burst and reveal. It starts when the canvas begins to slide in and is cancelled when the canvas
 * goes off. The result comes from outside through SetResult, and the strain phase loops until it
 * is there. One tween member serves all phases, so each phase has to finish or stop its tween
 * before the next begins.
 */
#include "client/home-menu/crush/CrushMarbleAnimation.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/crush/MarbleRewardDisplayManager.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

// Position and scale belong together: 2728 / 16 = 170.5, so the point 170.5 below the buffer's
// origin is the one brought to where the origin rested. Change one and the zoom aims elsewhere.
constexpr Vec2 TransformBuffer_Pos_Zoomed{0, 2728};
constexpr float TransformBuffer_Scale_Zoomed = 16;
constexpr Vec2 CrusherTop_Pos_Crushing{0, 125};
constexpr Vec2 CrusherTop_Pos_Crushed{0, -50};

constexpr float HurriedTimeScale = 10;
/// The crusher strains at least this long, unless the player taps.
constexpr float ShortestCrush = 1;
constexpr float OverlayAlpha = 0.85f;

// With no falloff the shake is as strong at its end as at its start, so it can be looped without
// pulsing.
Animation Tremble(Node& node, Vec2 strength, float frequency) {
    return ShakePosition(node, {.Strength = strength, .Duration = 1, .Frequency = frequency, .Falloff = false});
}

} // namespace

CrushMarbleAnimation::CrushMarbleAnimation(Node& node, HomeMenuContext& menu)
    : Component(node),
      _menu(menu),
      _layout(BuildCrushMarbleLayout(node, menu.Kit)),
      _effects(_layout, menu.Kit),
      _backToggler(menu.Transition, CanvasStateOf(node)) {
    Listen(CanvasStateOf(node).VerticalMovementStarted, [this](bool isComing) { OnVerticalMovementStarted(isComing); });
    Listen(CanvasStateOf(node).CanvasStateChanged, [this](bool isOn) {
        if (!isOn) Stop();
    });
}

void CrushMarbleAnimation::InitializeAnimation(MarbleType type, int, int) {
    _layout.Marble.SetSprite(_menu.Kit.UiSprites.GetMarbleSprite(type));
    _effects.SetMarbleType(type);
    _layout.Rewards.ResetCrushDisplay();
}

void CrushMarbleAnimation::SetResult(std::vector<Content> contents, std::function<void()> onAnimationComplete) {
    _contents = std::move(contents);
    _onAnimationComplete = std::move(onAnimationComplete);
}

// Stop comes first because it would also halt the zoom back out that is started here. The
// completion callback does not run on this path.
void CrushMarbleAnimation::CancelCrushAndToggleBack() {
    Stop();
    _backToggler.ToggleBack();
    _sequence = Play(ReverseTransitionAnimation());
}

void CrushMarbleAnimation::OnVerticalMovementStarted(bool isComing) {
    // Sliding out is ignored here; the canvas going off is what stops the run.
    if (!isComing) return;

    Stop();
    ResetDefaults();
    // Forgets the last crush, or WaitForResult would accept its prizes at once. It also means that
    // a result set before the slide begins is lost.
    _contents.reset();
    _onAnimationComplete = nullptr;
    _run = PlayCrushAnimation();
}

void CrushMarbleAnimation::ResetDefaults() const {
    _layout.Scenery.SetActive(false);
    _layout.Marble.GetNode().SetActive(true);
    _layout.DarkOverlay.GetNode().SetActive(false);
    _layout.DarkOverlay.SetAlpha(0);
    _layout.TransformBuffer.SetPosition({}).SetScale(1);
    _layout.CrusherTop.SetPosition(CrushMarbleLayout::CrusherTop_Pos_Base);
    for (const Onlooker& onlooker : {_layout.Yurra, _layout.Bayu, _layout.Visa}) {
        onlooker.Head.SetPosition(onlooker.HiddenPosition);
    }
}

void CrushMarbleAnimation::Stop() {
    // The coroutine is cancelled before its tween is stopped, so it cannot take the dead tween for
    // a finished phase and move on.
    _run.Cancel();
    _sequence.Stop();
    _effects.Reset();
    _layout.TapToCrush.SetActive(false);
    _layout.TapToContinue.SetActive(false);
    _phase = Phase::Idle;
}

Task<> CrushMarbleAnimation::PlayCrushAnimation() {
    co_await PlayPhase(Phase::Zoom, TransitionAnimation());

    // The marble fills the screen now, and hides the cave's arrival.
    _layout.Scenery.SetActive(true);
    co_await PlayPhase(Phase::Intro, IntroAnimation());
    co_await WaitForTap();
    co_await PlayPhase(Phase::CrushingStart, CrushingStartAnimation());
    co_await WaitForResult();
    co_await PlayPhase(Phase::Crushed, CrushingCompleteAnimation());
    co_await Reveal();

    // The phase is set back before the callback, which therefore already sees Idle.
    _phase = Phase::Idle;
    if (_onAnimationComplete) _onAnimationComplete();
}

Task<> CrushMarbleAnimation::PlayPhase(Phase phase, Animation animation) {
    _phase = phase;
    _sequence = Play(std::move(animation));
    while (_sequence.IsAlive()) {
        co_await NextFrame();
        // The speed stays up for the rest of this phase only, as the next one plays a new tween.
        // Zoom is left out, so a touch during it changes nothing.
        if (phase != Phase::Zoom && GetEngine().GetPointer().WentDown()) _sequence.SetTimeScale(HurriedTimeScale);
    }
}

Task<> CrushMarbleAnimation::WaitForTap() {
    _phase = Phase::Anticipation;
    _layout.TapToCrush.SetActive(true).SetPosition({});
    _sequence =
        Play(Together(Tremble(_layout.CrusherTop, {2, 0}, 30), Tremble(_layout.TapToCrush, {2, 2}, 30)).Looped());

    // Waiting a frame before the first check keeps the touch that hurried the intro from counting
    // as the tap to crush.
    do co_await NextFrame();
    while (!GetEngine().GetPointer().WentDown());

    _sequence.Complete();
    _layout.TapToCrush.SetActive(false);
    _layout.CrusherTop.SetPosition(CrushMarbleLayout::CrusherTop_Pos_Base);
    co_await NextFrame();
}

Task<> CrushMarbleAnimation::WaitForResult() {
    _phase = Phase::Crushing;
    _sequence = Play(Tremble(_layout.CrusherTop, {2, 0}, 500).Looped());
    _effects.Strain(ShortestCrush);

    float countdown = ShortestCrush;
    do {
        co_await NextFrame();
        countdown -= DeltaTime();
    } while (!_contents || (countdown > 0 && !GetEngine().GetPointer().WentDown()));

    _sequence.Complete();
    co_await NextFrame();
}

Task<> CrushMarbleAnimation::Reveal() {
    _phase = Phase::Reveal;
    _layout.TapToContinue.SetActive(true);

    const Pointer& pointer = GetEngine().GetPointer();
    // WaitForResult returns only once the contents are set, so the dereference holds; an empty
    // list skips straight to the end. The loop walks the member itself, so SetResult must not be
    // called while it runs.
    for (const Content& content : *_contents) {
        _menu.Screens.Rewards->PlayMarbleCrushReceivedAnimation(content);
        _layout.Rewards.SetContentReceived(content);

        do co_await NextFrame();
        while (!pointer.WentDown());
        while (pointer.IsDown()) co_await NextFrame();
    }
}

Animation CrushMarbleAnimation::TransitionAnimation() const {
    return Together(MoveTo(_layout.TransformBuffer, TransformBuffer_Pos_Zoomed, 0.5f, Ease::OutExpo),
                    ScaleTo(_layout.TransformBuffer, TransformBuffer_Scale_Zoomed, 0.5f, Ease::OutExpo));
}

Animation CrushMarbleAnimation::ReverseTransitionAnimation() const {
    return Together(MoveTo(_layout.TransformBuffer, {}, 0.2f, Ease::OutExpo),
                    ScaleTo(_layout.TransformBuffer, 1, 0.2f, Ease::OutExpo));
}

Animation CrushMarbleAnimation::IntroAnimation() const {
    const auto peek = [this](const Onlooker& onlooker) {
        return Sequence([this] { _effects.Peek(); }, MoveTo(onlooker.Head, onlooker.BasePosition, 0.2f, Ease::OutBack));
    };
    // Zooms back out to show the scenery, then lets the onlookers appear one by one, about 1.3
    // seconds in all if not hurried.
    return Sequence(ReverseTransitionAnimation(), Wait(0.2f), peek(_layout.Yurra), peek(_layout.Bayu), Wait(0.3f),
                    peek(_layout.Visa));
}

Animation CrushMarbleAnimation::CrushingStartAnimation() {
    return Sequence(
        MoveTo(_layout.CrusherTop, CrusherTop_Pos_Crushing, 0.25f, Ease::InBack), [this] { _effects.Strike(); },
        Wait(1));
}

Animation CrushMarbleAnimation::CrushingCompleteAnimation() {
    const auto burst = [this] {
        _layout.Marble.GetNode().SetActive(false);
        _layout.DarkOverlay.GetNode().SetActive(true);
        _effects.Burst();
    };
    // The marble is hidden first, since the crusher now drops from 125 to -50, through the place
    // where it lay. The overlay is switched on while still at the zero alpha from ResetDefaults,
    // so it darkens gradually.
    return Sequence(burst, MoveTo(_layout.CrusherTop, CrusherTop_Pos_Crushed, 0.05f, Ease::Linear),
                    FadeTo(_layout.DarkOverlay, OverlayAlpha, 1, Ease::InSine));
}

} // namespace vexa
