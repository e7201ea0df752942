#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexa {

/// An inclusive range of road steps.
struct IndexRange {
    uint16_t StartIndex = 0;
    uint16_t EndIndex = 0;

    bool Contains(int num) const { return StartIndex <= num && num <= EndIndex; }
    /// True when the two overlap or lie side by side.
    bool IsTouchingRange(int startIndex, int endIndex) const;
    /// Grows to take in a range that touches this one.
    bool TryAddRange(IndexRange other);

    std::string ToString() const;
    bool operator==(const IndexRange&) const = default;
};

/// Keeps the list sorted, with touching ranges merged. A range that ends before it starts is ignored.
void AddRange(std::vector<IndexRange>& ranges, uint16_t startIndex, uint16_t endIndex);
void AddIndex(std::vector<IndexRange>& ranges, uint16_t index);
bool ContainsIndex(std::span<const IndexRange> ranges, int num);
std::string IndexRangeListToString(std::span<const IndexRange> ranges);

} // namespace vexa
