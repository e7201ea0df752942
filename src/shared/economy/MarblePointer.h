#pragma once

#include "shared/records/Content.h"

namespace vexa {

/// Names one kind of marble, in the shop or in stock.
struct MarblePointer {
    vexa::MarbleType MarbleType{};
    int SecondaryId = 0;

    /// The kind of a marble content.
    static MarblePointer Of(const Content& marbles) { return {marbles.ReadAsMarble().Type, marbles.SecondaryId}; }

    bool operator==(const MarblePointer&) const = default;
};

} // namespace vexa
