/*
 * Maintains sorted lists of inclusive ranges with a gap between neighbours. `AddRange` finds the
 * place of a new range, merges or inserts it there, then absorbs the followers it now reaches. It
 * relies on the list being sorted and merged beforehand.
 */
#include "shared/records/IndexRange.h"

#include <algorithm>

namespace vexa {

bool IndexRange::IsTouchingRange(int startIndex, int endIndex) const {
    // The sums are done in int, so 65535 + 1 and 0 - 1 do not wrap. [2-4] touches 5-7 because 4 +
    // 1 >= 5.
    return EndIndex + 1 >= startIndex && endIndex >= StartIndex - 1;
}

bool IndexRange::TryAddRange(IndexRange other) {
    if (!IsTouchingRange(other.StartIndex, other.EndIndex)) {
        return false;
    }
    StartIndex = std::min(StartIndex, other.StartIndex);
    EndIndex = std::max(EndIndex, other.EndIndex);
    return true;
}

std::string IndexRange::ToString() const {
    const std::string end = StartIndex == EndIndex ? "" : "-" + std::to_string(EndIndex);
    return "[" + std::to_string(StartIndex) + end + "]";
}

void AddRange(std::vector<IndexRange>& ranges, uint16_t startIndex, uint16_t endIndex) {
    if (endIndex < startIndex) {
        return;
    }

    const IndexRange added{startIndex, endIndex};
    auto place = std::ranges::find_if(ranges, [&](IndexRange range) {
        return range.IsTouchingRange(startIndex, endIndex) || endIndex < range.StartIndex;
    });
    if (place == ranges.end() || !place->TryAddRange(added)) {
        // `insert` may move the elements, so `place` must be taken from its result.
        place = ranges.insert(place, added);
    }

    // Adding 3-6 to [1-2] U [4-5] U [7] first gives [1-6], which then takes in [4-5] and [7] and
    // leaves [1-7].
    auto next = place + 1;
    while (next != ranges.end() && place->TryAddRange(*next)) {
        ++next;
    }
    ranges.erase(place + 1, next);
}

void AddIndex(std::vector<IndexRange>& ranges, uint16_t index) {
    AddRange(ranges, index, index);
}

bool ContainsIndex(std::span<const IndexRange> ranges, int num) {
    return std::ranges::any_of(ranges, [num](IndexRange range) { return range.Contains(num); });
}

std::string IndexRangeListToString(std::span<const IndexRange> ranges) {
    std::string text;
    for (const IndexRange range : ranges) {
        text += (text.empty() ? "" : " U ") + range.ToString();
    }
    return text;
}

} // namespace vexa
