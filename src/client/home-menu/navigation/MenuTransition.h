#pragma once

#include "client/home-menu/navigation/MenuCanvases.h"
#include "client/toolkit/buttons/TouchInput.h"
#include "platform/engine/tween/Tween.h"

#include <functional>
#include <optional>
#include <vector>

namespace vexa {

class GroundDesignManager;
struct Toolkit;

/// The menu's navigator. It pages the main canvases by swipes and on request, slides the others in over them, and
/// makes one move at a time: a vertical move or a pop-up that is asked for during a move is dropped.
class MenuTransition final : public Component {
public:
    /// From one page to the next.
    static constexpr float TotalWidth = 790;

    MenuTransition(Node& node, Toolkit& kit, GroundDesignManager& ground);

    /// An animated move has ended.
    Event<> OnFinishedAnimating;

    // For what surrounds the canvases: the bars, the background and the large figure.
    Event<bool> MenuSwitched;
    /// It is settled which page comes next.
    Event<MainCanvas> PageChosen;
    /// With the target, its neighbour, and how much of a page the target is off centre.
    Event<MainCanvas, MainCanvas, float> PagesMoved;
    Event<MainCanvas> PageReached;
    Event<float> BarsMoved;
    Event<BackdropColors> ColorsChanged;
    /// With the canvas that the figure is to follow, or none if it is to stay where it is.
    Event<CanvasStateBroadcaster*> FigureCanvasChanged;

    /// Where that canvas's screen is built.
    Node& ContentOf(CanvasHolder canvas) { return _canvases[canvas].Content(); }

    /// What is shown, or being moved to.
    CanvasHolder Target() const { return _targetCanvas; }
    bool IsMoving() const { return _canvasAnimation.IsAlive(); }
    bool IsAcceptingInput() const;

    void InitializeWithPlayScreen();
    void InitializeWithMatchmakingScreen();
    void TurnOff();

    /// False if that page is the target already, or the pages are covered.
    bool CanvasTransition(MainCanvas type);
    void CanvasTransition(TopCanvas type, CanvasHolder backCanvas);
    void CanvasTransition(BotCanvas type, bool forceInstant);
    /// Closing is never dropped, and neither is the load screen.
    void CanvasTransition(PopUpCanvas canvas, bool state);
    void CanvasTransitionBack();

private:
    struct Drag {
        float MouseStartPosition = 0;
        float StartingCanvasOffset = 0;
    };

    void InputDownViewPort(Vec2 position);
    void InputPressViewPort(Vec2 position, InputDirection direction);
    void InputReleaseViewPort(Vec2 position, float velocity, InputDirection direction);

    bool IsOnPages() const { return std::holds_alternative<MainCanvas>(_targetCanvas); }
    MainCanvas TargetPage() const { return std::get<MainCanvas>(_targetCanvas); }
    std::optional<MainCanvas> PreviousPage() const;

    void ChangeOffsetX(float offset);
    void MoveCanvasHorizontal(float startOffset, float duration);
    void FinishHorizontalMove();
    void SettleCaughtPages();

    void BeginVerticalMove(CanvasHolder target);
    void ChangeOffsetY(float y, float direction);
    void MoveCanvasVertical(float direction, bool forceInstant = false);
    void FinishVerticalMove(float direction);

    void StartMove(float from, float duration, std::function<void(float)> step, std::function<void()> finish);
    void TurnOffPrevious();
    void AttachFigureToPlay();
    void MoveGround();

    Toolkit& _kit;
    GroundDesignManager& _ground;
    MenuCanvases _canvases;

    CanvasHolder _targetCanvas = MainCanvas::Play;
    /// The canvas that is being left, or the neighbour that a drag reveals.
    std::optional<CanvasHolder> _previousCanvas;
    std::vector<CanvasHolder> _backStack;

    float _currentOffset = 0;
    std::optional<Drag> _drag;
    Tween _canvasAnimation;
    Tween _groundAnimation;
    bool _animationIsCausedBySwipe = false;
    Subscriptions _input;
};

} // namespace vexa
