/*
 * Lets a press begin only if the touch and the gate allow it, and holds `_dragWatch` until its one
 * outcome is raised.
 */
#include "client/toolkit/buttons/ButtonBase.h"

#include "client/toolkit/buttons/TapGate.h"
#include "client/toolkit/buttons/TouchInput.h"

namespace vexa {

void ButtonBase::OnPress() {
    if (!_touch.IsClickValid() || !TapGate::LetsThrough(GetNode())) return;

    _dragWatch = _touch.PressBecameInvalid.Subscribe([this] { EndPress(PressBecameInvalid); });
    Pressed.Raise();
}

void ButtonBase::OnRelease(bool isClick) {
    // No watch means the press was refused or has already become a drag, so nothing is raised.
    if (_dragWatch) EndPress(isClick ? Clicked : PressBecameInvalid);
}

void ButtonBase::EndPress(Event<>& outcome) {
    _dragWatch.Reset();
    outcome.Raise();
}

} // namespace vexa
