#pragma once

#include <string_view>

namespace vexa {

/// How deeply JSON that comes from outside (a file, the configuration, the network) may nest its arrays and
/// objects. Ours nests a handful of levels. A parsed document is copied, compared, printed and freed one call per
/// level, so a deeper one could exhaust the stack; it is refused before it is parsed.
inline constexpr int MaxJsonNesting = 32;

/// Whether the arrays and objects of `text` nest at most `MaxJsonNesting` deep. Brackets inside strings do not
/// count. Whether the text is JSON at all is left to the parser.
bool JsonNestsWithinLimit(std::string_view text);

} // namespace vexa
