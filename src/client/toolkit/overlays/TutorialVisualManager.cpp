/*
 * Plays a looping hand animation that shows the player where to tap or drag. A request first
 * passes TryApplyState, which turns it away when the same gesture is already playing at the same
 * points; otherwise Approach and the steps after it are joined into one looped sequence that
 * replaces the running one. Both gestures share the hand and the ring, so the first step of a
 * round puts the pictures back to a known state. Playing does not enable the canvas, so ShowCanvas
 * has to be called for anything to appear.
 */
#include "client/toolkit/overlays/TutorialVisualManager.h"

#include "client/toolkit/layout/CanvasOrder.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Image.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr Vec2 TappingMotionOffset(0, 80);
constexpr float TappingMotionDuration = 0.3f;
constexpr Vec2 HandCursorPressingScale(1, 0.8f);
constexpr float HandCursorPressingDuration = 0.3f;
constexpr float TapRingAnimationDuration = 0.3f;
constexpr float PostAnimationDelay = 0.3f;

constexpr float DragSpriteHeight = 20;
/// A shorter bar is thinner too.
constexpr float FullDragLength = 200;
constexpr float DragRingScale = 0.5f;
constexpr float DragDuration = 0.5f;
constexpr float DragEndOffsetTime = 0.15f;

constexpr float SamePlace = 0.1f;
constexpr float HandSize = 130;
constexpr float RingSize = 160;

/// A hint is a short drag, whose bar would be a hairline hidden under the ring.
constexpr Vec2 DragBarScale(1.7f, 6);

/// In quickly, and back out with a little bounce.
constexpr Vec2 TapSquishCurve[] = {{0, 0}, {0.3f, 1}, {0.75f, -0.15f}, {1, 0}};

Image& AddPicture(Node& parent, std::string name, std::string_view address, float size) {
    const Sprite& sprite = parent.GetEngine().Assets().LoadPicture(address);
    auto& image = Put<Image>(parent, std::move(name), Place::Around(Anchor::LeftBottom, {}, Vec2(size)), &sprite);
    // Positions set later refer to the pivot, so the picture's own pivot decides which spot of the
    // hand lands on the target.
    image.GetNode().SetPivot(sprite.Pivot);
    return image;
}

bool IsNear(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < SamePlace && std::abs(a.y - b.y) < SamePlace;
}

} // namespace

TutorialVisualManager::TutorialVisualManager(Node& node, const Camera& camera)
    : Component(node),
      _camera(camera),
      _canvas(node.Add<Canvas>(CanvasOrder::Tutorial)),
      _drag(AddPicture(node, "DragBar", "tutorial_drag", 0)),
      _ring(AddPicture(node, "Ring", "tutorial_ring", RingSize)),
      _hand(AddPicture(node, "Hand", "tutorial_hand", HandSize)) {
    _drag.SetStretched(true);
    _drag.GetNode().SetScale(DragBarScale);
    StopAndHideCanvas();
}

void TutorialVisualManager::ShowCanvas() {
    _canvas.SetEnabled(true);
}

void TutorialVisualManager::StopAndHideCanvas() {
    StopAndHideComponents();
    _canvas.SetEnabled(false);
}

void TutorialVisualManager::StopAndHideComponents() {
    _currentAnimation.Stop();
    // Forgetting the gesture lets the next request start, even if it asks for the same one at the
    // same points.
    _currentAssistState = AssistState::None;
    for (Image* image : {&_drag, &_ring, &_hand}) image->GetNode().SetActive(false);
}

void TutorialVisualManager::PlayTapAnimationAtPosition(Vec2 position) {
    if (!TryApplyState(AssistState::Tapping, position, {})) return;

    Animation tap = Together(
        ScaleTo(_hand.GetNode(), HandCursorPressingScale, HandCursorPressingDuration, Easing::Curve(TapSquishCurve)),
        ScaleTo(_ring.GetNode(), 1, TapRingAnimationDuration, Ease::OutExpo),
        FadeTo(_ring, 0, TapRingAnimationDuration, Ease::InSine));

    _currentAnimation.Replace(
        Play(Sequence(Approach(position, false), std::move(tap), Wait(PostAnimationDelay)).Looped()));
}

void TutorialVisualManager::PlayPressAndDragAnimationAtPositions(Vec2 start, Vec2 end) {
    if (!TryApplyState(AssistState::Swiping, start, end)) return;

    Node& hand = _hand.GetNode();
    Node& ring = _ring.GetNode();
    Animation press = Together(ScaleTo(hand, HandCursorPressingScale, HandCursorPressingDuration, Ease::OutExpo),
                               ScaleTo(ring, DragRingScale, HandCursorPressingDuration, Ease::OutExpo));
    // The hand and the ring use the duration and easing of the bar's head, which keeps all three
    // together.
    Animation drag = Together(MoveTo(hand, end, DragDuration, Ease::OutSine),
                              MoveTo(ring, end, DragDuration, Ease::OutSine), DragBar(start, end));
    Animation release = Together(MoveTo(hand, end + TappingMotionOffset / 2.f, 0.2f, Ease::OutExpo),
                                 ScaleTo(hand, 1, 0.2f, Ease::OutExpo), ScaleTo(ring, 1, 0.4f, Ease::OutExpo),
                                 FadeTo(_ring, 0, 0.4f, Ease::OutExpo));

    // The last move ends where Approach puts the hand at the start of a round, so the loop closes
    // without a jump.
    _currentAnimation.Replace(Play(Sequence(Approach(start, true), std::move(press), std::move(drag),
                                            std::move(release), MoveTo(hand, start + TappingMotionOffset, 0.1f))
                                       .Looped()));
}

// The points are converted at each call, so the hint follows a moving camera only while the caller
// keeps asking.
void TutorialVisualManager::PlayPressAndDragAnimationAtWorldPositions(Vec2 start, Vec2 end) {
    PlayPressAndDragAnimationAtPositions(_camera.WorldToScreen(start), _camera.WorldToScreen(end));
}

bool TutorialVisualManager::TryApplyState(AssistState state, Vec2 pos0, Vec2 pos1) {
    // Compares with the last accepted points, not the last requested ones. A target that creeps by
    // 0.04 a call therefore restarts the hint on the third call, at 0.12, and cannot drift away
    // from it unnoticed.
    if (state == _currentAssistState && IsNear(pos0, _pos0) && IsNear(pos1, _pos1)) return false;

    _currentAssistState = state;
    _pos0 = pos0;
    _pos1 = pos1;
    return true;
}

Animation TutorialVisualManager::Approach(Vec2 position, bool showsDragBar) {
    const auto reset = [this, position, showsDragBar] {
        _hand.GetNode().SetActive(true).SetPosition(position + TappingMotionOffset).SetScale(1);
        _ring.GetNode().SetActive(true).SetPosition(position).SetScale(0);
        // The round before faded the ring to 0, and white brings its alpha back.
        _ring.SetColor(Color::White());
        // A tap can directly replace a drag that left the bar showing, so the bar is switched off
        // here as well as on.
        _drag.GetNode().SetActive(showsDragBar).SetSizeDelta({});
    };
    return Sequence(reset, MoveTo(_hand.GetNode(), position, TappingMotionDuration, Ease::InQuad));
}

// The bar stretches out behind the finger, and shrinks again as its tail catches up.
Animation TutorialVisualManager::DragBar(Vec2 start, Vec2 end) {
    constexpr float Duration = DragDuration + DragEndOffsetTime;
    return Animate(0, Duration, Duration, Ease::Linear, [this, start, end](float time) {
        const Easing ease(Ease::OutSine);
        const Vec2 head = glm::mix(start, end, ease(time / DragDuration));
        // The tail runs the same course 0.15 seconds later. On a drag of 200, after 0.25 seconds,
        // the head has come about 141 and the tail about 62, so the bar is about 80 long and,
        // before the node's scale, 8 high.
        const Vec2 tail = glm::mix(start, end, ease((time - DragEndOffsetTime) / DragDuration));
        const float length = glm::distance(head, tail);

        _drag.GetNode().SetPosition(head).SetRotation(AngleOf(end - start));
        _drag.GetNode().SetSizeDelta({length, std::min(length / FullDragLength, 1.0f) * DragSpriteHeight});
    });
}

} // namespace vexa
