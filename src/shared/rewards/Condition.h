#pragma once

#include <cstdint>

namespace vexa {

/// Which of a player's numbers a condition tests.
enum class ConditionType : uint8_t { AllPeople, TrophyCount, EntityItemType, EntityItemCount, TotalWins };

enum class OperationType : uint8_t { Equals, LessThan, LessThanOrEqual, GreaterThan, GreaterThanOrEqual, Between };

/// Decides who receives a gift.
struct Condition {
    ConditionType Type = ConditionType::AllPeople;
    OperationType Operation = OperationType::Equals;
    int32_t Bound0 = 0;
    /// Only for `Between`, which leaves out both bounds.
    int32_t Bound1 = 0;

    static constexpr Condition NoPlayers() { return {ConditionType::TrophyCount, OperationType::Equals, -1}; }

    constexpr bool Evaluate(int num) const {
        switch (Operation) {
        case OperationType::Equals: return num == Bound0;
        case OperationType::LessThan: return num < Bound0;
        case OperationType::LessThanOrEqual: return num <= Bound0;
        case OperationType::GreaterThan: return num > Bound0;
        case OperationType::GreaterThanOrEqual: return num >= Bound0;
        case OperationType::Between: return Bound0 < num && num < Bound1;
        }
        return false;
    }

    bool operator==(const Condition&) const = default;
};

} // namespace vexa
