/*
 * Takes lines off the front of `_pending`, remembering between calls whether the last one ended at
 * a carriage return.
 */
#include "platform/http/LineBuffer.h"

#include <algorithm>
#include <utility>

namespace vexa {

std::optional<std::string> LineBuffer::TakeLine() {
    if (_pending.empty()) return std::nullopt;
    // "a\r" yields its line at once, so a "\n" that arrives with the next piece is dropped here,
    // not read as an empty line.
    if (std::exchange(_followsCarriageReturn, false) && _pending.front() == '\n') _pending.erase(0, 1);

    const size_t end = _pending.find_first_of("\r\n");
    if (std::min(end, _pending.size()) > MaxLineLength) throw std::length_error("The service sent an overlong line");
    if (end == std::string::npos) return std::nullopt;

    auto line = _pending.substr(0, end);
    _followsCarriageReturn = _pending[end] == '\r';
    _pending.erase(0, end + 1);
    return line;
}

std::optional<std::string> LineBuffer::TakeRest() {
    if (_pending.empty()) return std::nullopt;
    return std::exchange(_pending, {});
}

} // namespace vexa
