#pragma once

#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Animation.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class Camera;
class Canvas;
class Image;

/// The tutorial's hand, which shows a tap or a drag over and over. It brings its own canvas, which starts hidden.
/// Asking for the gesture that it is showing does not restart it, so a caller may ask every frame.
class TutorialVisualManager final : public Component {
public:
    TutorialVisualManager(Node& node, const Camera& camera);

    void ShowCanvas();
    void StopAndHideCanvas();
    void StopAndHideComponents();

    // Plain positions are on the screen.
    void PlayTapAnimationAtPosition(Vec2 position);
    void PlayPressAndDragAnimationAtPositions(Vec2 start, Vec2 end);
    void PlayPressAndDragAnimationAtWorldPositions(Vec2 start, Vec2 end);

private:
    enum class AssistState { None, Tapping, Swiping };

    bool TryApplyState(AssistState state, Vec2 pos0, Vec2 pos1);
    Animation Approach(Vec2 position, bool showsDragBar);
    Animation DragBar(Vec2 start, Vec2 end);

    const Camera& _camera;
    Canvas& _canvas;
    Image& _drag;
    Image& _ring;
    Image& _hand;

    Tween _currentAnimation;
    AssistState _currentAssistState = AssistState::None;
    Vec2 _pos0{0};
    Vec2 _pos1{0};
};

} // namespace vexa
