#pragma once

#include "shared/DataType.h"
#include "shared/records/Content.h"
#include "shared/records/OptionalList.h"

namespace vexa {

/// The marbles that a player has not crushed yet, one entry for each kind.
struct MarbleStock {
    static constexpr auto DataType = vexa::DataType::MarbleStock;

    OptionalList<Content> Marbles{};

    bool operator==(const MarbleStock&) const = default;
};

} // namespace vexa
