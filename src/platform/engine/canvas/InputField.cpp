/*
 * Edits a label's text in place, with the caret kept as a byte offset into UTF-8. A click opens
 * the keyboard and subscribes to its events and to the pointer's; `IsEditing` looks at those
 * subscriptions, so clearing them is what ends an edit. Typed text and edit keys change the label
 * first and then go through `MoveCaret`, until `Submit` raises the text or `Cancel` restores the
 * copy taken at the start.
 */
#include "platform/engine/canvas/InputField.h"

#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/canvas/RawImage.h"
#include "platform/engine/scene/Engine.h"

#include <algorithm>
#include <bit>

namespace vexa {
namespace {

constexpr float TextMargin = 14;
constexpr float CaretWidth = 3;
constexpr float BlinkSeconds = 1;

// Continuation bytes have the form 10xxxxxx; any other byte counts as a start.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

// At the end of the text it stays put, so Delete there erases an empty range.
size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && !StartsCharacter(text[offset])) ++offset;
    return offset;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && !StartsCharacter(text[offset])) --offset;
    return offset;
}

/// Nothing if the bytes are not one character of UTF-8.
std::optional<char32_t> Decode(std::string_view character) {
    const auto lead = static_cast<uint8_t>(character.front());
    // The leading ones give the length: 0xC3 has two, for two bytes, while ASCII has none and
    // takes one. A single one marks a stray continuation byte.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 1 || length > 4 || character.size() != std::max<size_t>(length, 1)) return std::nullopt;

    // For 0xC3 0xA9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0x7f >> length);
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3f);
    return code;
}

} // namespace

// The caret's node hangs below the label's, so `_label` must stay declared before `_caret`.
InputField::InputField(Node& node, const TextStyle& style, size_t maxLength, Filter accepts)
    : Pressable(node),
      _label(Put<Label>(node, "Text", Place::Fill(TextMargin, 0, TextMargin, 0), "", style)),
      _caret(Put<RawImage>(_label.GetNode(), "Caret", Place::Center({}, {CaretWidth, style.Size}), style.Fill)),
      _maxLength(maxLength),
      _accepts(std::move(accepts)) {
    _caret.SetEnabled(false);
}

void InputField::SetText(std::string_view text) {
    EndEditing();
    _label.SetText(text);
}

void InputField::OnRelease(bool isClick) {
    if (isClick && !IsEditing()) BeginEditing();
}

void InputField::OnUpdate() {
    if (!IsEditing()) return;
    if (!Canvas::Shows(GetNode())) return Cancel();

    _caretAge += DeltaTime();
    _caret.SetEnabled(std::fmod(_caretAge, BlinkSeconds) < BlinkSeconds / 2);
}

void InputField::BeginEditing() {
    _textBeforeEdit = Text();
    MoveCaret(Text().size());

    Keyboard& keyboard = GetEngine().GetKeyboard();
    keyboard.SetOpen(true);
    _editing += keyboard.Typed.Subscribe([this](const std::string& typed) { Type(typed); });
    _editing += keyboard.KeyPressed.Subscribe([this](EditKey key) { Press(key); });
    _editing += GetEngine().GetPointer().Pressed.Subscribe([this](Vec2 point) {
        if (!GetNode().WorldBounds().Contains(point)) Submit();
    });
}

void InputField::EndEditing() {
    if (!IsEditing()) return;

    _editing.Clear();
    _caret.SetEnabled(false);
    GetEngine().GetKeyboard().SetOpen(false);
}

void InputField::Submit() {
    EndEditing();
    // The edit is over by now, so a listener may call `SetText`; the copy keeps its argument
    // unchanged if it does.
    Submitted.Raise(std::string(Text()));
}

void InputField::Cancel() {
    // Without an edit this does nothing, so `OnDisable` can call it at any time.
    if (IsEditing()) SetText(_textBeforeEdit);
}

void InputField::Type(std::string_view typed) {
    // The length is counted anew for each character, so refused ones use up no room: with two
    // places left, "a#bc" without its "#" adds "ab".
    while (!typed.empty() && static_cast<size_t>(std::ranges::count_if(Text(), StartsCharacter)) < _maxLength) {
        const std::string_view character = typed.substr(0, NextCharacter(typed, 0));
        typed.remove_prefix(character.size());

        const std::optional<char32_t> code = Decode(character);
        // Dropping what lies below a space keeps pasted line breaks out of the single line.
        if (!code || *code < U' ' || !_accepts(*code)) continue;

        _label.SetText(std::string(Text()).insert(_caretOffset, character));
        MoveCaret(_caretOffset + character.size());
    }
}

void InputField::Press(EditKey key) {
    switch (key) {
    case EditKey::Backspace: return Erase(PreviousCharacter(Text(), _caretOffset), _caretOffset);
    case EditKey::Delete: return Erase(_caretOffset, NextCharacter(Text(), _caretOffset));
    case EditKey::Left: return MoveCaret(PreviousCharacter(Text(), _caretOffset));
    case EditKey::Right: return MoveCaret(NextCharacter(Text(), _caretOffset));
    case EditKey::Home: return MoveCaret(0);
    case EditKey::End: return MoveCaret(Text().size());
    case EditKey::Enter: return Submit();
    case EditKey::Escape: return Cancel();
    }
}

void InputField::Erase(size_t from, size_t to) {
    _label.SetText(std::string(Text()).erase(from, to - from));
    MoveCaret(from);
}

void InputField::MoveCaret(size_t byteOffset) {
    _caretOffset = byteOffset;
    // Restarts the blink in its visible half, so the caret shows while it is being moved.
    _caretAge = 0;
    _caret.GetNode().SetX(_label.CaretPosition(byteOffset));
}

} // namespace vexa
