/*
 * Slides and scales a stack of buttons with one value, `_lerpVal`, where 0 is closed and 1 is
 * open. A click on the open button flips `_isOpening` and starts a tween towards the new end; each
 * step moves all buttons and tells the listeners. When it is over, `TweenCompleted` brings labels
 * back or hides the renderers.
 */
#include "client/toolkit/buttons/ButtonCollectionBase.h"

#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float AnimationDuration = 0.25f;

} // namespace

void ButtonCollectionBase::ButtonElement::SetAvailability(bool isAvailable) {
    Renderer.SetAvailability(!isAvailable);
    IsAvailable = isAvailable;
}

void ButtonCollectionBase::ButtonElement::SetOpenness(float openness) const {
    Renderer.GetNode().SetY(Offset * openness).SetScale(openness);
}

ButtonCollectionBase::ButtonCollectionBase(Node& node, ButtonBase* openButton)
    : Component(node), _openButton(openButton) {
    if (openButton) Listen(openButton->Clicked, [this] { OnParentButtonClick(); });
}

ButtonCollectionBase::ButtonElement& ButtonCollectionBase::AddButton(UIPanelRenderer& renderer, ButtonBase& button,
                                                                     std::function<void()> action) {
    // The size before the insertion is the new index: with a node 40 high, the offsets are 43, 86
    // and so on.
    _buttonElements.push_back({renderer, CalculateOffset(static_cast<int>(_buttonElements.size()))});
    ButtonElement& element = _buttonElements.back();
    // The handler may keep this reference, since appending to a deque does not move its elements.
    Listen(button.Clicked, [&element, action = std::move(action)] {
        if (element.IsAvailable) action();
    });
    return element;
}

float ButtonCollectionBase::CalculateOffset(int index) const {
    return (GetNode().Size().y + Spacing) * static_cast<float>(index + 1);
}

void ButtonCollectionBase::OnParentButtonClick() {
    _isOpening = !_isOpening;
    // Shown before the slide out, but hidden only after the slide in, so both can be seen.
    if (_isOpening) ShowRenderers(true);
    SetTextState(false);

    const Ease ease = _isOpening ? Ease::OutBack : Ease::InBack;
    // Starts from the current value, so a stack caught at 0.4 turns round there without a jump.
    _movingButtonsTween.Replace(
        Play(Sequence(Animate(_lerpVal, _isOpening, AnimationDuration, ease, [this](float v) { SetButtonLerpVal(v); }),
                      [this] { TweenCompleted(); })));
    MovementStarted.Raise(_isOpening);
}

void ButtonCollectionBase::ForceCloseButtons() {
    // Stopped first so that it cannot move the buttons again; the closing steps are then done by
    // hand. `MovementStarted` is not raised.
    _movingButtonsTween.Stop();
    _isOpening = false;
    SetButtonLerpVal(0);
    TweenCompleted();
    if (_openButton) _openButton->GetNode().BringToFront();
}

void ButtonCollectionBase::SetButtonLerpVal(float value) {
    _lerpVal = value;
    LerpValueChanged.Raise(value);
    for (const ButtonElement& element : _buttonElements) element.SetOpenness(value);
}

void ButtonCollectionBase::TweenCompleted() {
    // Labels return only if the stack ended open.
    SetTextState(_isOpening);
    if (!_isOpening) ShowRenderers(false);
}

void ButtonCollectionBase::ShowRenderers(bool areShown) {
    for (const ButtonElement& element : _buttonElements) element.Renderer.SetEnabled(areShown);
}

} // namespace vexa
