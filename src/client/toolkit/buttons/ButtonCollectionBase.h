#pragma once

#include "client/toolkit/buttons/ButtonBase.h"
#include "client/toolkit/renderers/UIPanelRenderer.h"
#include "platform/engine/tween/Tween.h"

#include <deque>
#include <functional>

namespace vexa {

/// A stack of buttons that slides out of its node's place and back in.
///
/// A derived constructor builds each button as a child, hands it to `AddButton`, and ends with `ForceCloseButtons`.
class ButtonCollectionBase : public Component {
public:
    /// With the openness, from 0 to 1 and a little beyond.
    Event<float> LerpValueChanged;
    /// With whether it is opening.
    Event<bool> MovementStarted;

    bool IsOpening() const { return _isOpening; }
    bool IsClosed() const { return !_movingButtonsTween.IsAlive() && !_isOpening; }

    /// Opens or closes it, turning round if it is on its way.
    void OnParentButtonClick();
    void ForceCloseButtons();

protected:
    static constexpr float Spacing = 3;

    /// One button of the stack.
    struct ButtonElement {
        UIPanelRenderer& Renderer;
        /// Its y when the stack is open.
        float Offset = 0;
        bool IsAvailable = true;

        /// An unavailable button is grayed out and swallows its clicks.
        void SetAvailability(bool isAvailable);
        void SetOpenness(float openness) const;
    };

    /// `openButton`, if there is one, toggles the stack and stays in front of its siblings.
    ButtonCollectionBase(Node& node, ButtonBase* openButton);

    /// Appends a button at `CalculateOffset` of its index.
    ButtonElement& AddButton(UIPanelRenderer& renderer, ButtonBase& button, std::function<void()> action);

    std::deque<ButtonElement>& Elements() { return _buttonElements; }

    /// Labels are hidden while the stack moves.
    virtual void SetTextState([[maybe_unused]] bool state) {}

    /// Upwards, one height of this node and `Spacing` apart.
    virtual float CalculateOffset(int index) const;

private:
    void SetButtonLerpVal(float value);
    void TweenCompleted();
    void ShowRenderers(bool areShown);

    ButtonBase* _openButton;
    std::deque<ButtonElement> _buttonElements;
    Tween _movingButtonsTween;
    float _lerpVal = 0;
    bool _isOpening = false;
};

} // namespace vexa
