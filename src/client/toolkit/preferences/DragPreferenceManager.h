#pragma once

#include "client/toolkit/preferences/EnumPlayerPrefManager.h"

namespace vexa {

/// Whether a card flies the way that it is dragged, or the opposite way like a slingshot.
enum class DragType { Push, Pull };

enum class OutcomePreview { On, Off };

/// How the player likes to aim.
class DragPreferenceManager {
public:
    explicit DragPreferenceManager(SettingsStore& settings)
        : _dragType(settings, "type_drag", DragType::Push),
          _outcomePreview(settings, "outcome_preview", OutcomePreview::On) {}

    DragType DragTypePreference() const { return _dragType.Get(); }
    DragType IncrementDragTypePreference() { return _dragType.IncrementPreference(); }

    OutcomePreview OutcomePreviewPreference() const { return _outcomePreview.Get(); }
    OutcomePreview IncrementOutcomePreviewPreference() { return _outcomePreview.IncrementPreference(); }

private:
    EnumPlayerPrefManager<DragType, DragType::Pull> _dragType;
    EnumPlayerPrefManager<OutcomePreview, OutcomePreview::Off> _outcomePreview;
};

} // namespace vexa
