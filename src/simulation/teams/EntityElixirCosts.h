#pragma once

#include "shared/records/EIT.h"
#include "simulation/fixed/F64.h"

namespace vexa::EntityElixirCosts {

/// What it costs to launch a card; `Null` costs nothing. Throws std::out_of_range for a number that names nothing.
F64 GetElixirCost(EIT eit);

} // namespace vexa::EntityElixirCosts
