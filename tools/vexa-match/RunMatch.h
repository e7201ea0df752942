#pragma once

#include "tools/vexa-match/MatchFile.h"

namespace vexa {

/// Plays a match to its end and writes a line of JSON about the result; when tracing, one about each tick before it.
void RunMatch(const MatchFile& match, bool trace, std::ostream& out);

} // namespace vexa
