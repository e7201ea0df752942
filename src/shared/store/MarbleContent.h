#pragma once

#include "shared/records/Content.h"

#include <utility>
#include <vector>

namespace vexa {

/// Crushed marbles of one kind, and what they gave.
struct MarbleContent {
    vexa::MarbleType MarbleType{};
    uint16_t SecondaryId = 0;
    int Count = 0;
    std::vector<Content> Items{};

    static MarbleContent From(const Content& marbles, std::vector<Content> items) {
        return {marbles.ReadAsMarble().Type, marbles.SecondaryId, marbles.Count, std::move(items)};
    }
};

} // namespace vexa
