/*
 * Guides the player through launching cards with tap and drag hints that are chosen anew in every
 * frame. Initialize sets the stage and must come before Activate, which starts the progress
 * afresh; until then OnUpdate does nothing. OnUpdate then shows a drag hint if a card is selected
 * and a tap hint if not. Each released drag uses up one assist and moves on to the next card,
 * until the stage's budget is spent.
 */
#include "client/match-scene/tutorial/DragTutorialManager.h"

#include "client/match-scene/input/GameCard.h"
#include "client/match-scene/input/GameCardDisplay.h"
#include "client/match-scene/input/GameInputManager.h"
#include "client/toolkit/EnumTable.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/effects/SortingLayerIds.h"
#include "client/toolkit/effects/SpriteEffect.h"
#include "client/toolkit/effects/TextEffect.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "client/toolkit/helpers/SD.h"
#include "client/toolkit/overlays/TutorialVisualManager.h"
#include "simulation/GameSimulation.h"

namespace vexa {
namespace {

/// By stage.
constexpr int AssistBudgets[] = {9999, 2, 0};

/// A good way to launch a card, by its class.
constexpr Vec2 HintDirections[] = {{2, 1}, {3, 1}, {2, 1}, {1, 4}, {2, 3}};
constexpr float HintLength = 3;

constexpr F64 MiniNexusY = GameEntity::MainNexusOffset - GameEntity::MiniNexusYOffset;
constexpr F64Vec2 EnemyNexusPositions[] = {{GameEntity::MiniNexusXOffset, MiniNexusY},
                                           GameEntity::MainNexusPosition(GameSide::TOP),
                                           {-GameEntity::MiniNexusXOffset, MiniNexusY}};

constexpr Color MarkColor{1, 0, 0, 1};
constexpr float MarkSeconds = 6;
constexpr Vec2 MessagePosition(0, 4);
constexpr float MessageSize = 10;

/// The narrowest screen shows little more than the field.
constexpr float MessageWidth = 9.4f;

} // namespace

DragTutorialManager::DragTutorialManager(Node& node, const MatchSceneContext& context, const GameInputManager& input)
    : Component(node),
      _context(context),
      _gameInputManager(input),
      _tutorialVisualManager(node.Add<TutorialVisualManager>(context.GameplayCamera)),
      _nexusMarks(context.Kit, GameSide::BOTTOM) {
    Listen(input.DragReleased, [this] { OnDragReleased(); });
}

void DragTutorialManager::Initialize(TutorialStage stage) {
    _tutorialStage = stage;
    _tutorialVisualManager.ShowCanvas();
    _tutorialVisualManager.StopAndHideComponents();
}

void DragTutorialManager::Activate() {
    // The fields not named here return to their defaults: first card, hint to the right, half a
    // second of delay and the nexus message unsent. The budget is looked up by stage, so the last
    // stage starts with no assists and gives no hints.
    _progress = {.AssistCount = EntryFor(AssistBudgets, _tutorialStage, "tutorialStage")};
    _isActivated = true;
}

void DragTutorialManager::TurnOff() {
    _isActivated = false;
    _tutorialVisualManager.StopAndHideCanvas();
    // The marks live apart from the tutorial canvas and last six seconds, so hiding the canvas
    // would not remove them.
    _nexusMarks.ForceStop();
}

void DragTutorialManager::OnUpdate() {
    if (!_isActivated) return;
    // Hints and marks wait for this to run out. The frame that uses up the rest still returns, so
    // they begin one frame later.
    if (_progress.DelayTime > 0) {
        _progress.DelayTime -= DeltaTime();
        return;
    }

    // The exchange sets the flag as it tests it, so the nexuses are pointed out once for each
    // activation. This stands before the assist check and does not depend on the budget.
    if (_tutorialStage == TutorialStage::One && !std::exchange(_progress.TargetNexusMessageSent, true)) {
        PointOutNexuses();
    }
    if (_progress.AssistCount < 1) return _tutorialVisualManager.StopAndHideComponents();

    const GameSimulation* simulation = _context.Match.TryGetSimulation();
    if (!simulation) return;

    const GameSide side = _context.Match.GetPlayerSideUnreliable();
    const F64 elixir = simulation->ActiveTeamManager().GetActiveTeam(side).ElixirAmount();
    // Looked up again in each frame, so that selecting or dropping a card switches the hint at
    // once.
    if (const GameCard* card = _gameInputManager.CurrentSelectedCard()) {
        ShowDragHint(*card->Rep(), elixir);
    } else {
        ShowTapHint(elixir);
    }
}

void DragTutorialManager::OnDragReleased() {
    if (!_isActivated) return;

    // The next drag hint is mirrored, so the player sees launches to both sides.
    _progress.HorizontalSign = -_progress.HorizontalSign;
    // Every release counts while the tutorial is active, whether or not a hint was showing.
    --_progress.AssistCount;
    MoveOnToNextCard();
}

void DragTutorialManager::PointOutNexuses() {
    auto& message = _nexusMarks.Spawn<TextEffect>(VisualItemType::TextEffect);
    message.GetNode().SetPosition(MessagePosition);
    message.SetText("Destroy the Nexus!!!");
    message.SetColor(MarkColor);
    message.SetInk(Color::White());
    message.SetFontSize(MessageSize);
    // The width is known only once the text and font size are set. It only ever shrinks: a width
    // of 12 is scaled by 9.4 / 12, about 0.78, while a width of 8 stays as it is.
    message.GetNode().SetScale(std::min(MessageWidth / message.Width(), 1.f));
    message.FadeOutAfterSeconds(MarkSeconds);

    for (const F64Vec2 position : EnemyNexusPositions) {
        auto& target = _nexusMarks.Spawn<SpriteEffect>(VisualItemType::SpriteEffect);
        target.GetNode().SetPosition(ToVector2(position));
        target.SetSprite("target");
        target.SetMixColor(MarkColor);
        target.SetSortingLayer(SortingLayerIds::UILayer);
        target.PlayRotateThenFadeOut(MarkSeconds);
    }
}

void DragTutorialManager::ShowTapHint(F64 elixir) {
    const GameCard& card = _gameInputManager.GetGameCardUnsafe(_progress.CurrentCardOffset);
    const EntityRep* rep = card.Rep();
    if (rep && rep->IsReady(elixir)) {
        const Vec2 panel(SD::ScreenUiWidth / 2, 0);
        return _tutorialVisualManager.PlayTapAnimationAtPosition(panel + card.Display.BaseCardPosition());
    }

    // A card that is only too dear is waited for.
    _tutorialVisualManager.StopAndHideComponents();
    // An empty slot or a card already in play is passed over, one card a frame, so the search goes
    // round the team until it finds a card to wait for or to point at.
    if (!rep || rep->IsActive()) MoveOnToNextCard();
}

void DragTutorialManager::ShowDragHint(const EntityRep& rep, F64 elixir) {
    // The player's own aim is not to be drawn over.
    if (!rep.IsReady(elixir) || _gameInputManager.IsAiming()) return _tutorialVisualManager.StopAndHideComponents();

    const EntityClass entityClass = EntityDisplayData::GetData(rep.EntityItemType).EntityClass;
    const Vec2 flight = EntryFor(HintDirections, entityClass, "entityClass") * Vec2(_progress.HorizontalSign, 1);
    // Normalizing makes every hint equally long whatever its table entry. {2, 1} becomes about
    // (2.68, 1.34), and with reversed controls (-2.68, -1.34), because the finger then moves
    // against the flight.
    const Vec2 drag = Normalized(_gameInputManager.IsReversed() ? -flight : flight) * HintLength;

    // The drag is drawn from the bottom nexus, the side the player has in the tutorial match.
    const Vec2 nexus = ToVector2(GameEntity::MainNexusPosition(GameSide::BOTTOM));
    _tutorialVisualManager.PlayPressAndDragAnimationAtWorldPositions(nexus, nexus + drag);
}

void DragTutorialManager::MoveOnToNextCard() {
    // The remainder keeps the offset between 0 and TeamMemberCount - 1, so the last card leads
    // back to the first.
    _progress.CurrentCardOffset = (_progress.CurrentCardOffset + 1) % C::TeamMemberCount;
}

} // namespace vexa
