#pragma once

#include "core/Event.h"
#include "platform/engine/scene/Vec.h"

#include <vector>

namespace vexa {

/// The first finger or the left mouse button, in screen units (640 wide, from the lower left).
/// A frame sees at most one press or release, so that even the quickest tap is held for a frame.
class Pointer {
public:
    /// On the frame of the press, and on every frame that it lasts; both before the interface hears of it.
    Event<Vec2> Pressed;
    Event<Vec2> Held;
    /// After the interface has reported its click.
    Event<Vec2> Released;

    Vec2 Position() const { return _position; }
    bool IsDown() const { return _isDown; }
    bool WentDown() const { return _isDown && !_wasDown; }
    bool WentUp() const { return !_isDown && _wasDown; }

    /// What the window, or a test, saw. It takes effect in a coming frame.
    void Report(Vec2 position, bool isDown) { _reports.push_back({position, isDown}); }

private:
    friend class Engine;

    struct Sample {
        Vec2 Position;
        bool IsDown;
    };

    void RaisePresses();
    void RaiseRelease();

    std::vector<Sample> _reports;
    Vec2 _position{0};
    bool _isDown = false;
    bool _wasDown = false;
};

} // namespace vexa
