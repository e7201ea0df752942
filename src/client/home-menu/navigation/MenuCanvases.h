#pragma once

#include "client/home-menu/navigation/CanvasKinds.h"
#include "client/home-menu/navigation/CanvasScene.h"

#include <map>

namespace vexa {

/// Every canvas that the navigator shows, by its kind.
class MenuCanvases {
public:
    explicit MenuCanvases(Node& parent);

    CanvasScene& operator[](CanvasHolder canvas) { return _scenes.at(canvas); }

    bool IsAnyPopUpOn() const;

    /// A purchase that waits for its answer and the load screen stay.
    void TurnOffAll();

private:
    std::map<CanvasHolder, CanvasScene> _scenes;
};

} // namespace vexa
