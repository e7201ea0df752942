#pragma once

#include "client/match-scene/MatchSceneContext.h"
#include "client/match-scene/TutorialStage.h"
#include "client/match-scene/guides/GuideEffects.h"
#include "platform/engine/scene/Component.h"
#include "simulation/fixed/F64.h"

namespace vexa {

class EntityRep;
class GameInputManager;
class TutorialVisualManager;

/// Shows a new player what to destroy, which card to tap and how to drag it, until enough cards have been launched.
class DragTutorialManager final : public Component {
public:
    /// Its node must not be below a canvas.
    DragTutorialManager(Node& node, const MatchSceneContext& context, const GameInputManager& input);

    void Initialize(TutorialStage stage);
    void Activate();
    void TurnOff();

private:
    void OnUpdate() override;
    void OnDragReleased();

    void PointOutNexuses();
    void ShowTapHint(F64 elixir);
    void ShowDragHint(const EntityRep& rep, F64 elixir);
    void MoveOnToNextCard();

    struct Progress {
        /// Launches that are still to be helped with.
        int AssistCount = 0;
        int CurrentCardOffset = 0;
        float DelayTime = 0.5f;
        float HorizontalSign = 1;
        bool TargetNexusMessageSent = false;
    };

    const MatchSceneContext& _context;
    const GameInputManager& _gameInputManager;
    TutorialVisualManager& _tutorialVisualManager;
    GuideEffects _nexusMarks;
    TutorialStage _tutorialStage = TutorialStage::One;
    Progress _progress;
    bool _isActivated = false;
};

} // namespace vexa
