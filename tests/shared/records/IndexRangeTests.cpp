/*
 * Checks that adding a range keeps the list ordered and joins ranges that overlap or touch.
 */
#include "shared/records/IndexRange.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(IndexRange, ListsStaySortedAndMerged) {
    // Neighbours merge without overlapping: 3 to 5 closes the gap to [0-9], while 4 alone leaves 3
    // and 5 open. The reversed range 5 to 4 adds nothing.
    const struct {
        std::vector<IndexRange> ranges;
        IndexRange added;
        const char* result;
    } cases[] = {
        {{{0, 2}, {6, 9}}, {3, 5}, "[0-9]"},         {{{0, 2}, {6, 9}}, {4, 4}, "[0-2] U [4] U [6-9]"},
        {{{0, 9}}, {11, 11}, "[0-9] U [11]"},        {{{2, 2}, {4, 4}, {6, 6}, {9, 9}}, {0, 7}, "[0-7] U [9]"},
        {{{65535, 65535}}, {0, 0}, "[0] U [65535]"}, {{}, {5, 4}, ""},
    };
    // Taken by value, because AddRange changes the list in place.
    for (auto [ranges, added, result] : cases) {
        AddRange(ranges, added.StartIndex, added.EndIndex);
        EXPECT_EQ(IndexRangeListToString(ranges), result);
    }
}

} // namespace
} // namespace vexa
