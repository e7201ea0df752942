/*
 * Looks up ranks in one small table of steps, either by exact match or by the last step passed.
 */
#include "client/toolkit/helpers/TrophyRankHelper.h"

namespace vexa {
namespace {

// Must stay ascending, because the minimum rank is the last entry that matches.
constexpr struct {
    int Index;
    RankingUiType Rank;
} SpecialRank[] = {{1, RankingUiType::Bronze},
                   {10, RankingUiType::Silver},
                   {20, RankingUiType::Gold},
                   {30, RankingUiType::Champion},
                   {40, RankingUiType::Legendary}};

} // namespace

std::optional<RankingUiType> TrophyRankHelper::TryGetRankingTypeByIndex(int index) {
    for (const auto& [step, rank] : SpecialRank) {
        if (step == index) return rank;
    }
    return std::nullopt;
}

RankingUiType TrophyRankHelper::GetMinimumRankType(float index) {
    RankingUiType highest = RankingUiType::Bronze;
    for (const auto& [step, rank] : SpecialRank) {
        // Strictly below: 10 is still Bronze, 10.5 is Silver. Nothing passed leaves Bronze.
        if (static_cast<float>(step) < index) highest = rank;
    }
    return highest;
}

} // namespace vexa
