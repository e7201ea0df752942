#pragma once

#include "core/Subscription.h"

#include <utility>

namespace vexa {

/// One row of a gallery. It has a `Display` only while it can be seen.
template <class Display>
class ElementRep {
public:
    virtual ~ElementRep() = default;

    /// Its position when the gallery is not scrolled.
    float BaseOffset() const { return _baseOffset; }
    float Position() const { return _position; }

    bool IsOccupied() const { return _display != nullptr; }
    Display* ElementDisplay() const { return _display; }

    /// Reads its data again and, if it has a display, fills that.
    virtual void Refresh() = 0;

    void SetDisplay(Display& display) {
        _display = &display;
        DisplayElementObtained(display);
        display.SetPosition(_position);
    }

    Display& TurnOffAndReleaseDisplay() {
        _display->TurnOffVisualState();
        DisplayElementReleased(*_display);
        _displaySubscriptions.Clear();
        return *std::exchange(_display, nullptr);
    }

    float SetOffset(float offset) {
        _position = _baseOffset + offset;
        if (_display) _display->SetPosition(_position);
        return _position;
    }

    void OverrideBaseOffset(float offset) { _baseOffset = _position = offset; }

protected:
    explicit ElementRep(float baseOffset) : _baseOffset(baseOffset), _position(baseOffset) {}

    virtual void DisplayElementObtained(Display& display) = 0;
    virtual void DisplayElementReleased(Display&) {}

    /// Listens to an event of the display until the display is released.
    template <class Source, class Handler>
    void ListenWhileShown(Source& event, Handler handler) {
        _displaySubscriptions += event.Subscribe(std::move(handler));
    }

private:
    float _baseOffset;
    float _position;
    Display* _display = nullptr;
    Subscriptions _displaySubscriptions;
};

} // namespace vexa
