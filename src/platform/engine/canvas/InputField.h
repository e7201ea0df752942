#pragma once

#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/Pressable.h"
#include "platform/engine/input/Keyboard.h"

#include <functional>

namespace vexa {

/// One line of text that the player edits after tapping it. Enter or a tap elsewhere submits; Escape, or hiding or
/// disabling the field, puts the old text back.
class InputField final : public Pressable {
public:
    using Filter = std::function<bool(char32_t)>;

    /// `maxLength` counts characters. Those that `accepts` refuses are dropped.
    InputField(Node& node, const TextStyle& style, size_t maxLength, Filter accepts);

    Event<const std::string&> Submitted;

    const std::string& Text() const { return _label.Text(); }
    /// Raises nothing, and ends an edit that is under way.
    void SetText(std::string_view text);

    bool IsEditing() const { return !_editing.IsEmpty(); }

private:
    void OnRelease(bool isClick) override;
    void OnUpdate() override;
    void OnDisable() override { Cancel(); }

    void BeginEditing();
    void EndEditing();
    void Submit();
    void Cancel();

    void Type(std::string_view typed);
    void Press(EditKey key);
    void Erase(size_t from, size_t to);
    void MoveCaret(size_t byteOffset);

    Label& _label;
    Graphic& _caret;
    size_t _maxLength;
    Filter _accepts;

    std::string _textBeforeEdit;
    size_t _caretOffset = 0;
    float _caretAge = 0;
    Subscriptions _editing;
};

} // namespace vexa
