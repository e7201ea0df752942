#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

/// Roots and angles on raw 32.32 values, in integers only, so that every peer gets the same bits.
///
/// Changing a single step here changes how stored replays play. "Qn" means n fraction bits; a raw value is Q32.
namespace vexa::RawMath {

inline constexpr int64_t One = int64_t{1} << 32;
inline constexpr int64_t Pi = 13'493'037'705;
inline constexpr int64_t HalfPi = 6'746'518'852;
inline constexpr int64_t TwoPi = 26'986'075'409;

constexpr uint64_t Magnitude(int64_t raw) {
    return raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
}

namespace detail {

inline constexpr int64_t OneQ30 = int64_t{1} << 30;

constexpr int64_t ShiftRounded(int64_t value, int bits) {
    return (value + (int64_t{1} << (bits - 1))) >> bits;
}

constexpr int64_t MultiplyQ60(int64_t a, int64_t b) {
    return static_cast<int64_t>((__int128_t{a} * b) >> 60);
}

/// A polynomial of a raw value, in the format of its coefficients, which run from the highest power down.
template <class... Lower>
constexpr int64_t Polynomial(int64_t x, int64_t highest, Lower... lower) {
    int64_t sum = highest;
    ((sum = ((sum * x) >> 32) + lower), ...);
    return sum;
}

/// One step of Newton's method from y toward 1 / sqrt(m), in Q60. It doubles the number of good bits.
constexpr int64_t RefineInverseRoot(int64_t m, int64_t y) {
    return MultiplyQ60(y, (int64_t{3} << 60) - MultiplyQ60(MultiplyQ60(m, y), y)) >> 1;
}

/// The Taylor cubics of 1 / sqrt(m) about the middle of each 128th from 1/4 to 1, in Q30.
inline constexpr auto InverseRootCubics = [] {
    std::array<std::array<int64_t, 4>, 96> cubics{};
    int64_t y = int64_t{2} << 60;
    for (int64_t middle = 65; auto& cubic : cubics) { // in 256ths
        for (int step = 0; step < 3; ++step) y = RefineInverseRoot(middle << 52, y);
        cubic[0] = ShiftRounded(y, 30);
        for (int k = 1; k < 4; ++k) cubic[k] = cubic[k - 1] * (1 - 2 * k) * 128 / (k * middle);
        middle += 2;
    }
    return cubics;
}();

/// A positive raw value as a mantissa from 1/4 to 1 times a power of four.
struct Scaled {
    constexpr explicit Scaled(int64_t raw)
        : HalfShift(std::countl_zero(static_cast<uint64_t>(raw)) / 2),
          MantissaQ60(static_cast<int64_t>((static_cast<uint64_t>(raw) << (2 * HalfShift)) >> 4)) {}

    /// Good to two parts in a hundred million.
    constexpr int64_t InverseRootQ30() const {
        const auto& cubic = InverseRootCubics[static_cast<size_t>((MantissaQ60 >> 53) - 32)];
        const int64_t fromMiddle = (MantissaQ60 >> 28) % (One / 128) - One / 256;
        return Polynomial(fromMiddle, cubic[3], cubic[2], cubic[1], cubic[0]);
    }

    constexpr int64_t InverseRootQ60() const { return RefineInverseRoot(MantissaQ60, InverseRootQ30() << 30); }

    int HalfShift;
    int64_t MantissaQ60;
};

} // namespace detail

/// The exact root, rounded down.
constexpr int64_t Sqrt(int64_t raw) {
    using namespace detail;
    if (raw <= 0) return 0;

    const Scaled scaled(raw);
    const int64_t root = ShiftRounded(MultiplyQ60(scaled.MantissaQ60, scaled.InverseRootQ60()), 12 + scaled.HalfShift);

    // The estimate was within half a step of the truth, so this is either the answer or one too many.
    return __int128_t{root} * root > __int128_t{raw} << 32 ? root - 1 : root;
}

constexpr int64_t RSqrt(int64_t raw) {
    if (raw <= 0) return 0;

    const detail::Scaled scaled(raw);
    return detail::ShiftRounded(scaled.InverseRootQ60(), 44 - scaled.HalfShift);
}

constexpr int64_t Sin(int64_t raw) {
    using namespace detail;

    // Rounding to 2^26 steps a quarter turn puts every multiple of the raw pi / 2 exactly on its axis.
    constexpr int64_t Quarter = int64_t{1} << 26;
    constexpr int64_t QuartersPerRadianQ63 = 5'871'781'006'564'002'453;
    const int64_t steps = ShiftRounded(static_cast<int64_t>((__int128_t{raw} * QuartersPerRadianQ63) >> 64), 5);

    const int64_t inHalfTurn = steps & (2 * Quarter - 1);
    const int64_t z = std::min(inHalfTurn, 2 * Quarter - inHalfTurn);

    // The Taylor series of sin(z * pi / 2), in Q30.
    const int64_t series =
        Polynomial((z * z) >> 20, 61, -3'864, 172'272, -5'026'995, 85'569'306, -693'598'668, 1'686'629'713);
    const int64_t sine = std::min((z * series) >> 24, One);
    return steps & (2 * Quarter) ? -sine : sine;
}

constexpr int64_t Atan2(int64_t y, int64_t x) {
    using namespace detail;
    if (x == 0) return y > 0 ? HalfPi : y < 0 ? -HalfPi : 0;

    // Fold into the first eighth of the circle, with 31 bits in the longer side.
    const uint64_t longer = std::max(Magnitude(x), Magnitude(y));
    const uint64_t shorter = std::min(Magnitude(x), Magnitude(y));
    const int spare = std::countl_zero(longer);
    const auto run = static_cast<int64_t>((longer << spare) >> 33);
    const auto rise = static_cast<int64_t>((shorter << spare) >> 33);

    // Past pi / 8 (a slope of 70 / 169), measure from the diagonal instead, which keeps the series short.
    const bool nearDiagonal = rise * 169 > run * 70;
    const int64_t slope = ((nearDiagonal ? rise - run : rise) << 32) / (nearDiagonal ? rise + run : run);
    const int64_t series = Polynomial((slope * slope) >> 32, -OneQ30 / 15, OneQ30 / 13, -OneQ30 / 11, OneQ30 / 9,
                                      -OneQ30 / 7, OneQ30 / 5, -OneQ30 / 3, OneQ30);
    int64_t angle = ((slope * series) >> 30) + (nearDiagonal ? HalfPi / 2 : 0);

    if (Magnitude(y) > Magnitude(x)) angle = HalfPi - angle;
    if (x < 0) angle = Pi - angle;
    return y < 0 ? -angle : angle;
}

/// Arguments beyond one count as one.
constexpr int64_t Acos(int64_t raw) {
    using namespace detail;
    if (raw == 0) return HalfPi;
    if (Magnitude(raw) >= One) return raw > 0 ? 0 : Pi;

    // acos x = sqrt(1 - x) * p(x) to 2e-8 (Abramowitz and Stegun, 4.4.46), with p in Q30.
    const auto x = static_cast<int64_t>(Magnitude(raw));
    const int64_t factor = Polynomial(x, -1'355'589, 7'161'955, -18'348'235, 33'169'905, -53'874'249, 95'540'460,
                                      -230'423'709, 1'686'629'690);
    const Scaled rest(One - x);
    const int64_t root = ((rest.MantissaQ60 >> 28) * rest.InverseRootQ30()) >> (14 + rest.HalfShift);
    const int64_t angle = (root * factor) >> 30;
    return raw < 0 ? Pi - angle : angle;
}

} // namespace vexa::RawMath
