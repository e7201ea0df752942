#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vexa {

/// Cuts bytes that arrive in arbitrary pieces into lines, which end at "\n", "\r" or "\r\n".
class LineBuffer {
public:
    static constexpr size_t MaxLineLength = 4096;

    void Append(std::string_view bytes) { _pending += bytes; }

    /// The next whole line, without its ending. Throws `std::length_error` for one beyond `MaxLineLength`.
    std::optional<std::string> TakeLine();

    /// What is left once `TakeLine` has no more and the stream has ended: a last line without an ending.
    std::optional<std::string> TakeRest();

private:
    std::string _pending;
    bool _followsCarriageReturn = false;
};

} // namespace vexa
