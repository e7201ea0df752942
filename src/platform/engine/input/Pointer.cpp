/*
 * Takes reports from the queue up to and including the first that changes whether the pointer is
 * down, and leaves the rest for later frames.
 */
#include "platform/engine/input/Pointer.h"

namespace vexa {

void Pointer::RaisePresses() {
    _wasDown = _isDown;

    auto next = _reports.begin();
    for (; next != _reports.end() && _isDown == _wasDown; ++next) {
        _position = next->Position;
        _isDown = next->IsDown;
    }
    _reports.erase(_reports.begin(), next);

    if (WentDown()) Pressed.Raise(_position);
    if (_isDown) Held.Raise(_position);
}

void Pointer::RaiseRelease() {
    if (WentUp()) Released.Raise(_position);
}

} // namespace vexa
