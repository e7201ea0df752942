#pragma once

#include <array>
#include <numeric>

/// Upgrade costs, indexed by the level that a card is upgraded from.
namespace vexa::UC {

/// The number of levels, which are counted from 0.
inline constexpr int MaxLevel = 10;
inline constexpr int UpgradeCount = MaxLevel - 1;

using Table = std::array<int, UpgradeCount>;

inline constexpr Table UpgradeCoinCost{150, 250, 500, 800, 1000, 2000, 3000, 4500, 7000};
inline constexpr Table UpgradePointCost{10, 20, 40, 60, 80, 160, 240, 320, 500};

constexpr Table CalculateAggregatePointCosts() {
    Table sums{};
    std::partial_sum(UpgradePointCost.begin(), UpgradePointCost.end(), sums.begin());
    return sums;
}

/// All the points that a card must have earned to leave each level.
inline constexpr Table AggregateUpgradePointCost = CalculateAggregatePointCosts();

} // namespace vexa::UC
