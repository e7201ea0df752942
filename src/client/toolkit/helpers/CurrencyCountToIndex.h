#pragma once

#include "shared/records/Cost.h"

namespace vexa {

/// Picks the picture of a pile for an amount of a currency. An amount beyond the largest pile gets the smallest.
struct CurrencyCountToIndex {
    static int Coins(int count);
    static int Gems(int count);
    static int Convert(CurrencyType currency, int amount);
};

} // namespace vexa
