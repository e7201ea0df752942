#pragma once

#include "shared/records/IndexRange.h"

namespace vexa {

/// The ticks that the server has permitted, as sorted ranges.
class GameTickTracker {
public:
    /// Both ends are included; a range that ends before it starts is ignored.
    void AddGameTickRange(int startIndex, int endIndex);

    bool ContainsGameTick(int index) const { return ContainsIndex(_ranges, index); }
    /// The last tick that can be reached from tick 0 without a gap, or -1.
    int FinalValidGameTick() const;
    /// The first tick that is missing before a permitted one, or -1.
    int MissingPermittedIndex() const;

    std::string ToString() const { return IndexRangeListToString(_ranges); }

private:
    std::vector<IndexRange> _ranges;
};

} // namespace vexa
