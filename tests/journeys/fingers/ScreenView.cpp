/*
 * Reads the node tree once, on construction, into the buttons that are enabled and the names of
 * what is on show. Look gathers both on its way down from the root, and Reach then asks the canvas
 * input which button would take a touch. Buttons holds plain pointers into the tree, so a view
 * must not be used once nodes may have gone.
 */
#include "tests/journeys/fingers/ScreenView.h"

#include "client/match-scene/GameSceneOrchestrator.h"
#include "client/match-scene/managers/GameManagerMulti.h"
#include "client/match-scene/managers/GameManagerReplay.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/CanvasInput.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/Pressable.h"

#include <fmt/format.h>

namespace vexa {
namespace {

/// As fractions of a button: its middle, and a corner for a backdrop whose middle is covered.
constexpr Vec2 Aims[] = {{0.5f, 0.5f}, {0.03f, 0.03f}};

std::string KindOfMatch(GameDriver& game) {
    const IGameManager* manager = game.MatchScene().GameManager();
    // A preview is asked about first, so it counts as one whatever manager runs it.
    if (game.GetCoordinator().IsGameplayPreviewPlaying()) return "preview";
    if (dynamic_cast<const GameManagerMulti*>(manager)) return "networked";
    if (dynamic_cast<const GameManagerReplay*>(manager)) return "replay";

    const TutorialState tutorial = game.Kit().TutorialStateManager.GetTutorialState();
    return tutorial == TutorialState::Completed ? "training" : fmt::format("tutorial {}", int(tutorial) + 1);
}

} // namespace

ScreenView::ScreenView(GameDriver& game) : _engine(game.GetEngine()) {
    Look(game.Root());
    if (game.MatchScene().GameManager()) Sights.insert("Match: " + KindOfMatch(game));
}

std::optional<Vec2> ScreenView::Reach(const Node& button) const {
    const Rect screen{Vec2(0), _engine.ScreenSize()};
    // Aiming at the visible part lets a half-hidden button be hit: one from x -100 to 100 is aimed
    // at x 50.
    const Rect area = button.WorldBounds().Intersection(screen);
    for (const Vec2& aim : Aims) {
        Vec2 point = glm::mix(area.Min, area.Max, aim);
        if (!screen.Contains(point)) continue;
        // If something else lies on top at this point, that is what comes back, and the next aim
        // is tried.
        if (_engine.GetCanvasInput().PressableAt(point) == button.Get<Pressable>()) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> ScreenView::Reach(std::string_view name) const {
    for (const Node* button : Buttons) {
        // Several buttons may share a name, so a covered one does not end the search.
        if (button->Name() != name) continue;
        if (const auto point = Reach(*button)) return point;
    }
    return std::nullopt;
}

void ScreenView::Look(const Node& node) {
    if (!node.IsActive()) return;

    if (const auto* canvas = node.Get<Canvas>()) {
        // A canvas that is off hides everything below it, buttons included.
        if (!canvas->IsEnabled()) return;

        Sights.insert(node.Name());
        if (node.Name() == "AddonPanel") Sights.insert("Panel: " + node.Find("Banner")->GetBelow<Label>()->Text());
    }
    if (const auto* pressable = node.Get<Pressable>(); pressable && pressable->IsEnabled()) Buttons.push_back(&node);

    for (const auto& child : node.Children()) Look(*child);
}

} // namespace vexa
