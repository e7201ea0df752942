#include "client/home-menu/displays/TextExcerpt.h"

#include "platform/engine/canvas/Label.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr float SmallestReadableSize = 20;
/// In bytes. More than ever fits across the screen.
constexpr size_t LongestExcerpt = 120;

/// Drops the last word, or the last character of a text without spaces.
std::string_view Shortened(std::string_view text) {
    if (const size_t space = text.rfind(' '); space != std::string_view::npos) return text.substr(0, space);

    size_t end = text.size() - 1;
    while (end > 0 && (text[end] & 0xc0) == 0x80) --end;
    return text.substr(0, end);
}

} // namespace

void ShowExcerpt(Label& label, std::string_view text) {
    const float room = label.GetNode().Size().x * label.FontSize() / SmallestReadableSize;

    std::string_view shown = text.substr(0, std::min(text.find('\n'), LongestExcerpt));
    for (;; shown = Shortened(shown)) {
        const std::string_view ellipsis = shown.ends_with('.') ? ".." : "...";
        label.SetText(std::string(shown).append(shown.size() < text.size() ? ellipsis : ""));
        if (shown.empty() || label.PreferredWidth() <= room) return;
    }
}

} // namespace vexa
