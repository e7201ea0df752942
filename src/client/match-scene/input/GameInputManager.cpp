/*
 * Turns touches in the world into summons and taps for the match. While a card is selected, a
 * press updates the aiming guide and a release tries to launch the card; with none selected, a
 * release becomes a tap on the field. Aiming and launching both measure the drag afresh from the
 * player's main nexus and apply the same validity test. The team must be set before a card can be
 * selected, because the handlers read it, and Disable hides the cards before clearing it.
 */
#include "client/match-scene/input/GameInputManager.h"

#include "client/match-scene/ToFixed.h"
#include "client/match-scene/input/ElixirGaugeAnimationManager.h"
#include "client/match-scene/input/GameCard.h"
#include "client/match-scene/managers/MatchEvents.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "client/toolkit/helpers/SD.h"
#include "client/toolkit/overlays/MemoDisplay.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/tween/Tweens.h"
#include "simulation/GameSimulation.h"
#include "simulation/entities/ITappable.h"

namespace vexa {
namespace {

constexpr F64 TapRadius = F64(1);
constexpr float ToastClearance = 50;

/// Of two at the same distance, the one found last.
std::optional<int> NearestTappableSlot(GameSimulation& simulation, GameSide side, F64Vec2 point) {
    ActiveTeam& team = simulation.ActiveTeamManager().GetActiveTeam(side);
    const auto isTappable = [side](const GameEntity& entity) {
        return entity.Side() == side && dynamic_cast<const ITappable*>(&entity);
    };

    std::optional<int> nearest;
    F64 shortest = F64::MaxValue;
    for (const GameEntity& entity :
         simulation.TargetBodies().SampleCircleCast(point, TapRadius, isTappable, EntityLayer::AllLayers)) {
        // Entities that no slot of the team refers to are passed over, even if they are tappable
        // and nearer.
        const std::optional<SlottedRep> slot = team.GameEntityIsReferenced(entity);
        const F64 distance = F64Vec2::Distance(entity.Position(), point);
        if (slot && distance <= shortest) {
            nearest = slot->Index;
            shortest = distance;
        }
    }
    return nearest;
}

std::optional<std::string_view> RefusalOf(const EntityRep& rep, const ActiveTeam& team) {
    if (rep.IsActive()) return "Card is already active!";
    if (!rep.IsReady(team.ElixirAmount())) return "Not enough elixir!";
    return std::nullopt;
}

} // namespace

GameInputManager::GameInputManager(Node& node, const MatchSceneContext& context)
    : Component(node),
      _context(context),
      _canvas(node.Add<Canvas>()),
      _layout(BuildHandLayout(node, context.Kit)),
      _selectedCardManager(_layout.Cards, context.Kit),
      _elixirGauge(node.Add<ElixirGaugeAnimationManager>(_layout.Gauge)),
      _gameSwipeGuideManager(context.Kit, context.Match) {
    // Runs once every member is built, so a new manager starts hidden, without a team and without
    // touch subscriptions.
    Disable();
}

void GameInputManager::DisableCanvas() {
    _slide.Stop();
    _canvas.SetEnabled(false);
}

void GameInputManager::SetTeamInformation(const GameReadyArgs& args) {
    _reverseInputReleaseDirection = _context.Kit.DragPreferenceManager.DragTypePreference() == DragType::Pull;
    _isReplay = args.IsReplay;
    _currentActiveTeam = &args.GameSimulation.ActiveTeamManager().GetActiveTeam(args.PlayerSide);
    // The team pointer is set before the cards are shown, since the touch handlers dereference it
    // whenever a card is selected.
    _selectedCardManager.InitializeButtons(*_currentActiveTeam);
    _elixirGauge.SetTeam(*_currentActiveTeam);
}

void GameInputManager::ListenToInput() {
    const TouchInput& touch = _context.Kit.TouchInput;
    // Without this, a second call would leave two handlers for each touch, and a tap on the field
    // would be sent twice.
    _touches.Clear();
    _touches += touch.InputPressWorld.Subscribe([this](Vec2 position) { OnInputPressWorld(position); });
    _touches += touch.InputReleaseWorld.Subscribe([this](Vec2 position) { OnInputReleaseWorld(position); });
}

void GameInputManager::EnableCanvasAndAnimateUpwards() {
    _canvas.SetEnabled(true);
    // Puts the panel below the screen by its own height, so that the slide to 0 brings it fully
    // into view.
    _layout.Panel.SetY(-_layout.Panel.Size().y);
    _slide.Replace(Play(MoveYTo(_layout.Panel, 0, 0.4f, Ease::OutCubic)));
}

void GameInputManager::StopListeningToInput() {
    _touches.Clear();
    _gameSwipeGuideManager.Disable();
}

void GameInputManager::Disable() {
    DisableCanvas();
    StopListeningToInput();
    _selectedCardManager.Disable();
    _elixirGauge.Disable();
    _currentActiveTeam = nullptr;
}

void GameInputManager::OnInputPressWorld(Vec2 position) {
    const GameCard* card = CurrentSelectedCard();
    if (!card) return;

    const Swipe swipe = SwipeTo(position);
    if (!ValidSwipe(swipe)) return _gameSwipeGuideManager.Release(false);

    // Raised at least to the panel's upper edge, so that a finger over the hand does not put the
    // label behind it.
    const Vec2 labelPosition = _context.GameplayCamera.ScreenToWorld(AbovePanel(position, 0));
    _gameSwipeGuideManager.UpdateSwipeGuide(*card->Rep(), swipe, labelPosition, _currentActiveTeam->ElixirAmount());
}

void GameInputManager::OnInputReleaseWorld(Vec2 position) {
    if (const GameCard* card = CurrentSelectedCard()) {
        ReleaseCard(*card, position);
    } else {
        TapField(position);
    }
}

void GameInputManager::ReleaseCard(const GameCard& card, Vec2 position) {
    const Swipe swipe = SwipeTo(position);
    const bool isValid = ValidSwipe(swipe);
    const auto refusal = RefusalOf(*card.Rep(), *_currentActiveTeam);
    _gameSwipeGuideManager.Release(isValid && !refusal && !_isReplay);
    // A drag that is not valid ends here without a message, and the card stays selected for
    // another try.
    if (!isValid) return;

    if (refusal) {
        // Measured from the middle of the screen, not from its lower edge. On a screen 1000 high
        // the panel takes 200, so a finger at 100 is raised to 250, which gives -250.
        const float height = AbovePanel(position, ToastClearance).y - SD(GetEngine()).ScreenUiHeight / 2;
        return _context.Memo.SetMemo(*refusal, true, height);
    }

    // A drag of 3.75 units gives (3.75 - 1.5) / 4.5 = 0.5; from 6 units on the result stays at 1.
    const float amplitude = std::clamp((swipe.Length() - InputThreshold) / (MaximumPull - InputThreshold), 0.f, 1.f);
    _context.Match.ProcessPlayerInput(GameInputType::EntitySummon, card.Index, amplitude, swipe.InputVector());
    _selectedCardManager.ForceDeselect();
    DragReleased.Raise();
}

void GameInputManager::TapField(Vec2 position) {
    GameSimulation* simulation = _context.Match.TryGetSimulation();
    const std::optional<GameSide> side = _context.Match.TryGetPlayerSide();
    if (!simulation || !side) return;

    if (const auto slot = NearestTappableSlot(*simulation, *side, ToFixed(position))) {
        _context.Match.ProcessPlayerInput(GameInputType::EntityTap, *slot, 0, {});
    }
}

Swipe GameInputManager::SwipeTo(Vec2 position) const {
    const F64Vec2 nexus = GameEntity::MainNexusPosition(_context.Match.GetPlayerSideUnreliable());
    return {.Origin = ToVector2(nexus), .Finger = position, .IsReversed = _reverseInputReleaseDirection};
}

bool GameInputManager::ValidSwipe(const Swipe& swipe) const {
    // The length alone is not enough: a tap far from the nexus is beyond the threshold too, and
    // must not launch the selected card while it still counts as a click.
    return swipe.Length() > InputThreshold && !_context.Kit.TouchInput.IsClickValid();
}

Vec2 GameInputManager::AbovePanel(Vec2 position, float clearance) const {
    const Vec2 point = _context.GameplayCamera.WorldToScreen(position);
    return {point.x, std::max(point.y, _layout.Panel.Size().y + clearance)};
}

} // namespace vexa
