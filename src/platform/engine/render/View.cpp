/*
 * Lists a view with Graphics while it is enabled. Its arrival number is taken once, at
 * construction, so enabling it again does not change it.
 */
#include "platform/engine/render/View.h"

#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {

View::View(Node& node, int order)
    : Component(node), _order(order), _arrival(++GetEngine().GetGraphics()._lastArrival) {}

void View::OnEnable() {
    GetEngine().GetGraphics()._views.push_back(this);
}

void View::OnDisable() {
    std::erase(GetEngine().GetGraphics()._views, this);
}

} // namespace vexa
