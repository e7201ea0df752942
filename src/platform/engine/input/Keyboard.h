#pragma once

#include "core/Event.h"

#include <string>

namespace vexa {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Text entry. The window, or a test, raises its events just before a frame.
class Keyboard {
public:
    /// Typed or pasted text, in UTF-8.
    Event<const std::string&> Typed;
    Event<EditKey> KeyPressed;

    /// While it is open, text is accepted and a phone shows its keys.
    void SetOpen(bool isOpen) { _isOpen = isOpen; }
    bool IsOpen() const { return _isOpen; }

private:
    bool _isOpen = false;
};

} // namespace vexa
