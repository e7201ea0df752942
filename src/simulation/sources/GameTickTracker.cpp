/*
 * Clamps and records permitted tick ranges, then reads progress and gaps from the front of the
 * sorted list.
 */
#include "simulation/sources/GameTickTracker.h"

#include <algorithm>

namespace vexa {

void GameTickTracker::AddGameTickRange(int startIndex, int endIndex) {
    // No tick outside these bounds can be sent.
    startIndex = std::max(startIndex, 0);
    endIndex = std::min(endIndex, int{UINT16_MAX});
    if (startIndex <= endIndex) AddRange(_ranges, static_cast<uint16_t>(startIndex), static_cast<uint16_t>(endIndex));
}

int GameTickTracker::FinalValidGameTick() const {
    return !_ranges.empty() && _ranges.front().StartIndex == 0 ? _ranges.front().EndIndex : -1;
}

int GameTickTracker::MissingPermittedIndex() const {
    if (_ranges.empty()) return -1;
    if (_ranges.front().StartIndex != 0) return 0;
    // Counts on AddRange joining adjacent ranges: 0-5 and 8-9 give 6, while 0-5 alone gives -1.
    return _ranges.size() > 1 ? _ranges.front().EndIndex + 1 : -1;
}

} // namespace vexa
