#pragma once

#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tween.h"

#include <string_view>
#include <vector>

namespace vexa {

class CanvasGroup;
class Label;

/// Toasts: short messages above everything else that hold still, then rise and fade. It brings its own canvas.
class MemoDisplay final : public Component {
public:
    explicit MemoDisplay(Node& node);

    /// `yPosition` is measured from the middle of the screen.
    void SetMemo(std::string_view memo, bool isError = false, float yPosition = 0);

private:
    struct MemoHolder {
        CanvasGroup* Group;
        Node* Plate;
        Label* Text;
    };

    struct ShownMemo {
        const Label* Text;
        Tween Showing;
    };

    MemoHolder TakeMemo();

    std::vector<MemoHolder> _availableMemos;
    std::vector<ShownMemo> _shownMemos;
};

} // namespace vexa
