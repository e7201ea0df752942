/*
 * Builds one canvas under the menu node and switches it on and off. A move is broadcast as an
 * offset, which the content node adds to the position it was laid out at.
 */
#include "client/home-menu/navigation/CanvasScene.h"

#include "client/home-menu/navigation/AnchoredPositionManager.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Place.h"

namespace vexa {

CanvasScene::CanvasScene(Node& parent, const Look& look)
    : _look(look),
      _canvas(parent.AddChild(std::string(look.Name)).Add<Canvas>(look.Order)),
      _broadcaster(_canvas.GetNode().Add<CanvasStateBroadcaster>()),
      _content(AddRect(_canvas.GetNode(), "Content")) {
    _content.Add<AnchoredPositionManager>(_broadcaster);
    _canvas.SetEnabled(false);
}

void CanvasScene::SetCanvasState(bool isOn) {
    // Asking for the state it already has does nothing, so listeners hear of changes only.
    if (isOn == IsOn()) return;

    _canvas.SetEnabled(isOn);
    _broadcaster.BroadcastCanvasState(isOn);
}

CanvasStateBroadcaster& CanvasStateOf(const Node& node) {
    return *node.GetAbove<CanvasStateBroadcaster>();
}

} // namespace vexa
