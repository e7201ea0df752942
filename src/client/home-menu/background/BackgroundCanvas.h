#pragma once

#include "platform/engine/scene/Component.h"

namespace vexa {

class MenuTransition;

/// The sky behind the whole menu, in the colours of the canvas that is showing. It brings its own canvas.
class BackgroundCanvas final : public Component {
public:
    BackgroundCanvas(Node& node, const MenuTransition& transition);
};

} // namespace vexa
