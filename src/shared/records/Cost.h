#pragma once

#include <cstdint>
#include <string>

namespace vexa {

/// A currency; its value is also its index in a player's balances.
enum class CurrencyType : uint8_t { Coin, Gem, FriendPoint };

inline constexpr int CurrencyTypeCount = 3;

std::string ToString(CurrencyType currency);

/// A price in one currency.
struct Cost {
    CurrencyType Type = CurrencyType::Coin;
    int32_t Price = 0;

    bool operator==(const Cost&) const = default;
};

} // namespace vexa
