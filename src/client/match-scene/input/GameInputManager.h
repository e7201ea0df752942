#pragma once

#include "client/match-scene/MatchSceneContext.h"
#include "client/match-scene/guides/GameSwipeGuideManager.h"
#include "client/match-scene/input/SelectedCardManager.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class Canvas;
class ElixirGaugeAnimationManager;
struct GameReadyArgs;

/// How the player plays: a tap selects a card, and a drag, measured from the player's main nexus, launches it.
/// With no card selected, a tap on the field goes to the nearest entity that can be tapped.
class GameInputManager final : public Component {
public:
    /// In world units from the nexus: a drag must end beyond the first, and has its full power from the second on.
    static constexpr float InputThreshold = 1.5f;
    static constexpr float MaximumPull = 6;

    /// Its node must cover the screen.
    GameInputManager(Node& node, const MatchSceneContext& context);

    /// A summon has been sent.
    Event<> DragReleased;

    // A match calls these in this order.
    void DisableCanvas();
    void SetTeamInformation(const GameReadyArgs& args);
    void ListenToInput();
    void EnableCanvasAndAnimateUpwards();
    void StopListeningToInput();
    void Disable();

    GameCard* CurrentSelectedCard() const { return _selectedCardManager.CurrentSelectedGameCard(); }
    GameCard& GetGameCardUnsafe(int index) const { return _selectedCardManager.GetGameCardUnsafe(index); }

    /// Whether cards fly away from the finger, as from a slingshot.
    bool IsReversed() const { return _reverseInputReleaseDirection; }

    /// The player's finger is aiming the selected card, and the field shows where it will go.
    bool IsAiming() const { return _gameSwipeGuideManager.IsAiming(); }

private:
    void OnInputPressWorld(Vec2 position);
    void OnInputReleaseWorld(Vec2 position);
    void ReleaseCard(const GameCard& card, Vec2 position);
    void TapField(Vec2 position);

    Swipe SwipeTo(Vec2 position) const;
    bool ValidSwipe(const Swipe& swipe) const;

    /// Where a point of the world is on the screen, but no lower than `clearance` above the panel.
    Vec2 AbovePanel(Vec2 position, float clearance) const;

    const MatchSceneContext& _context;
    Canvas& _canvas;
    HandLayout _layout;
    SelectedCardManager _selectedCardManager;
    ElixirGaugeAnimationManager& _elixirGauge;
    GameSwipeGuideManager _gameSwipeGuideManager;

    /// Set for as long as any card is shown.
    ActiveTeam* _currentActiveTeam = nullptr;
    bool _reverseInputReleaseDirection = false;
    bool _isReplay = false;
    Tween _slide;
    Subscriptions _touches;
};

} // namespace vexa
