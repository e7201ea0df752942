#pragma once

#include <cstdint>
#include <string_view>

namespace vexa {

/// The end of the field that a player defends.
enum class GameSide : uint8_t { BOTTOM = 0, TOP = 1 };

constexpr bool IsBottom(GameSide side) {
    return side == GameSide::BOTTOM;
}

constexpr bool IsTop(GameSide side) {
    return side == GameSide::TOP;
}

constexpr GameSide OppositeSide(GameSide side) {
    return IsBottom(side) ? GameSide::TOP : GameSide::BOTTOM;
}

constexpr GameSide NumToSide(int number) {
    return number == 1 ? GameSide::TOP : GameSide::BOTTOM;
}

/// The sign of y in the side's own half.
constexpr int ToSign(GameSide side) {
    return IsBottom(side) ? -1 : 1;
}

/// The sign of y in the opponent's half.
constexpr int ToOppositeSign(GameSide side) {
    return -ToSign(side);
}

constexpr std::string_view ToString(GameSide side) {
    return IsBottom(side) ? "BOTTOM" : "TOP";
}

} // namespace vexa
