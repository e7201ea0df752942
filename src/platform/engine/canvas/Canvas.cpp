/*
 * Draws and hit-tests a tree of nodes with one shared walk, so that what is hidden from view is
 * also out of reach of touches. VisitShown hands each node the alpha and clip gathered on the way
 * down. Render draws the nodes as they come, while HitTest keeps the last one that accepts the
 * point.
 */
#include "platform/engine/canvas/Canvas.h"

#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/CanvasInput.h"
#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/canvas/Pressable.h"
#include "platform/engine/render/Batcher.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

/// What a node inherits from the groups above it.
struct Inherited {
    float Alpha = 1;
    std::optional<Rect> Clip;
};

/// Calls `visit` for every node that can be seen, back to front.
template <class Visit>
void VisitShown(Node& node, Inherited inherited, const Visit& visit) {
    // A scale of zero shows nothing, and it would leave TakesTouch without a usable inverse.
    if (!node.IsActive() || node.Scale().x == 0 || node.Scale().y == 0) return;

    if (const auto* canvas = node.Get<Canvas>(); canvas && !canvas->IsEnabled()) return;
    if (const auto* group = node.Get<CanvasGroup>(); group && group->IsEnabled()) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The copy passed by value keeps this
        // from reaching siblings.
        inherited.Alpha *= group->Alpha();
        if (inherited.Alpha <= 0) return;

        const Rect area = node.WorldBounds();
        // A nested clip can only narrow the one above it. Without one above, the area is
        // intersected with itself and stays as it is.
        if (group->Clips()) inherited.Clip = area.Intersection(inherited.Clip.value_or(area));
    }

    visit(node, inherited);
    for (const auto& child : node.Children()) VisitShown(*child, inherited, visit);
}

bool TakesTouch(const Node& node, Vec2 point) {
    const auto* graphic = node.Get<Graphic>();
    const auto* pressable = node.Get<Pressable>();
    // A disabled graphic refuses the touch even when the node also has an enabled Pressable.
    if (graphic && !graphic->IsEnabled()) return false;
    if (!(graphic && graphic->IsHitTarget()) && !(pressable && pressable->IsEnabled())) return false;

    const Vec2 padding = graphic ? graphic->HitPadding() : Vec2(0);
    // Positive padding shrinks the area and negative padding widens it: a side from 0 to 100 with
    // a padding of 10 accepts 10 to 90.
    const Rect area{node.Bounds().Min + padding, node.Bounds().Max - padding};
    return area.Contains(node.ToWorld().Inverse().Apply(point));
}

} // namespace

Canvas::Canvas(Node& node, int order) : View(node, order), _isOutermost(!node.GetAbove<Canvas>()) {
    if (!_isOutermost) return;

    // This places the node on the same rectangle that Render gives the batcher as its view.
    node.SetAnchor(Vec2(0)).SetPivot(Vec2(0)).SetSizeDelta(GetEngine().ScreenSize()).SetWorldPosition(Vec2(0));
    GetEngine().GetCanvasInput().Watch(*this);
}

bool Canvas::Shows(const Node& node) {
    const auto* canvas = node.Get<Canvas>();
    return node.IsActive() && (!canvas || canvas->IsEnabled()) && (!node.Parent() || Shows(*node.Parent()));
}

Node* Canvas::HitTest(Vec2 point) const {
    Node* topmost = nullptr;
    VisitShown(GetNode(), {}, [&](Node& node, const Inherited& inherited) {
        // Nodes come back to front, so a later match replaces the ones that it covers.
        if ((!inherited.Clip || inherited.Clip->Contains(point)) && TakesTouch(node, point)) topmost = &node;
    });
    return topmost;
}

void Canvas::Render(Batcher& batcher) {
    if (!_isOutermost) return;

    batcher.SetView({Vec2(0), GetEngine().ScreenSize()});
    VisitShown(GetNode(), {}, [&batcher](Node& node, const Inherited& inherited) {
        for (const auto& component : node.Components()) {
            auto* graphic = component->IsLive() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
            if (!graphic) continue;

            batcher.SetClip(inherited.Clip);
            graphic->Draw(batcher, inherited.Alpha);
        }
    });
}

} // namespace vexa
