/*
 * Turns an amount of currency into the index of a pile picture, by finding the first threshold
 * that is not below the amount.
 */
#include "client/toolkit/helpers/CurrencyCountToIndex.h"

#include "core/Errors.h"

#include <algorithm>
#include <array>
#include <span>

namespace vexa {
namespace {

constexpr std::array CoinPiles = {1'000, 10'000, 100'000};
// Must stay ascending for the binary search. An amount equal to a step still belongs to it: 20
// gems give 0, 21 give 1.
constexpr std::array GemPiles = {20, 120, 265, 560, 1'500, 3'500};

int SmallestPileFor(int count, std::span<const int> piles) {
    const auto pile = std::ranges::lower_bound(piles, count);
    return pile == piles.end() ? 0 : static_cast<int>(pile - piles.begin());
}

} // namespace

int CurrencyCountToIndex::Coins(int count) {
    return SmallestPileFor(count, CoinPiles);
}

int CurrencyCountToIndex::Gems(int count) {
    return SmallestPileFor(count, GemPiles);
}

int CurrencyCountToIndex::Convert(CurrencyType currency, int amount) {
    switch (currency) {
    case CurrencyType::Coin:
    case CurrencyType::FriendPoint: return Coins(amount);
    case CurrencyType::Gem: return Gems(amount);
    }
    // Reached only by a currency without a case above.
    throw ArgumentOutOfRange("ct");
}

} // namespace vexa
