/*
 * Wraps a raw 64-bit integer as a number, so that arithmetic uses integer operations alone and
 * does not depend on floating-point hardware. Sums go through unsigned bits and wrap, products and
 * quotients go through 128 bits, and roots and angles are passed to RawMath as raw values. The
 * rounding differs by operator, so `a / 2` and `a * Half` can differ in the last bit when a is
 * negative. Whole numbers mix freely in arithmetic and comparison, but floating-point values are
 * refused at construction.
 */
#pragma once

#include "simulation/fixed/RawMath.h"

#include <compare>
#include <concepts>
#include <cstdint>

namespace vexa {

/// A signed fixed-point number with 32 integer and 32 fraction bits: every quantity of a match.
///
/// Arithmetic wraps in 64 bits; only division saturates. Products round down, so their order and the place of a minus
/// sign matter.
struct F64 {
    int64_t Raw = 0;

    static const F64 Zero, Half, One, Two, Pi, PiHalf, Pi2, MinValue, MaxValue;
    static const F64 _1Over10, _1Over100, _1Over1000, _1Over10000, _1OverInfinity;
    static const F64 _1PiOver2, _1PiOver9, _1PiOver12, _1PiOver18, _2PiOver3, _4PiOver3, _3PiOver2;

    constexpr F64() = default;
    // Every int fits: the lowest, -2^31, times 2^32 is exactly INT64_MIN.
    constexpr explicit F64(int whole) : Raw(whole * RawMath::One) {}
    // Without this, a double would convert to int without an error and lose its fraction: F64(0.5)
    // would be zero.
    F64(std::floating_point auto) = delete;

    static constexpr F64 FromRaw(int64_t raw) {
        F64 value;
        value.Raw = raw;
        return value;
    }

    /// Truncates toward zero.
    static constexpr F64 Ratio(int a, int b) { return F64(a) / b; }
    static constexpr F64 Ratio10(int a) { return Ratio(a, 10); }
    static constexpr F64 Ratio100(int a) { return Ratio(a, 100); }
    static constexpr F64 Ratio1000(int a) { return Ratio(a, 1000); }

    // Subtracting in unsigned bits keeps overflow defined, where signed overflow would not be.
    // `-MinValue` wraps back to `MinValue`, so `Abs` can return a negative number.
    friend constexpr F64 operator-(F64 a) { return Wrap(0 - a.Bits()); }
    friend constexpr F64 operator+(F64 a, F64 b) { return Wrap(a.Bits() + b.Bits()); }
    friend constexpr F64 operator-(F64 a, F64 b) { return Wrap(a.Bits() - b.Bits()); }
    friend constexpr F64 operator*(F64 a, F64 b) {
        // The 128-bit product cannot overflow, and the shift rounds down: raw -1 times a half
        // gives raw -1, while raw 1 times a half gives 0.
        return FromRaw(static_cast<int64_t>((__int128_t{a.Raw} * b.Raw) >> 32));
    }

    /// Truncates toward zero. A quotient of 2^32 or more, or a division by zero, gives `MaxValue` whatever the signs.
    friend constexpr F64 operator/(F64 a, F64 b) {
        const uint64_t dividend = RawMath::Magnitude(a.Raw);
        const uint64_t divisor = RawMath::Magnitude(b.Raw);
        // This also holds for a zero divisor, zero by zero included, so the division below never
        // meets one.
        if (dividend >> 32 >= divisor) return FromRaw(INT64_MAX);

        const F64 quotient = Wrap(static_cast<uint64_t>((__uint128_t{dividend} << 32) / divisor));
        return (a.Raw < 0) != (b.Raw < 0) ? -quotient : quotient;
    }

    friend constexpr F64 operator+(F64 a, int n) { return a + F64(n); }
    friend constexpr F64 operator+(int n, F64 a) { return F64(n) + a; }
    friend constexpr F64 operator-(F64 a, int n) { return a - F64(n); }
    friend constexpr F64 operator-(int n, F64 a) { return F64(n) - a; }
    friend constexpr F64 operator*(F64 a, int n) { return Wrap(a.Bits() * static_cast<uint64_t>(n)); }
    friend constexpr F64 operator*(int n, F64 a) { return a * n; }
    // Dividing INT64_MIN by -1 overflows in C++, so that case negates with wrapping instead.
    // Unlike division by an F64, this one needs n to be other than zero.
    friend constexpr F64 operator/(F64 a, int n) { return n == -1 ? -a : FromRaw(a.Raw / n); }
    friend constexpr F64 operator/(int n, F64 a) { return F64(n) / a; }

    constexpr F64& operator+=(auto other) { return *this = *this + other; }
    constexpr F64& operator-=(auto other) { return *this = *this - other; }
    constexpr F64& operator*=(auto other) { return *this = *this * other; }
    constexpr F64& operator/=(auto other) { return *this = *this / other; }

    constexpr std::strong_ordering operator<=>(const F64&) const = default;
    constexpr bool operator==(const F64&) const = default;
    constexpr std::strong_ordering operator<=>(int n) const { return Raw <=> F64(n).Raw; }
    constexpr bool operator==(int n) const { return Raw == F64(n).Raw; }

    static constexpr F64 Min(F64 a, F64 b) { return a < b ? a : b; }
    static constexpr F64 Max(F64 a, F64 b) { return a > b ? a : b; }
    static constexpr F64 Abs(F64 a) { return a < 0 ? -a : a; }
    static constexpr int Sign(F64 a) { return a > 0 ? 1 : a < 0 ? -1 : 0; }
    static constexpr F64 Clamp(F64 a, F64 low, F64 high) { return a > high ? high : a < low ? low : a; }
    static constexpr F64 Clamp01(F64 a) { return Clamp(a, F64(0), F64(1)); }
    static constexpr F64 Pow2(F64 a) { return a * a; }

    // The shift rounds toward negative infinity, so -0.5 gives -1, not 0.
    static constexpr int FloorToInt(F64 a) { return static_cast<int>(a.Raw >> 32); }
    // Adding the largest fraction carries unless the value is already whole: 2.25 becomes 3, and 2
    // stays 2.
    static constexpr int CeilToInt(F64 a) { return FloorToInt(a + FromRaw(RawMath::One - 1)); }
    /// Halves round up.
    static constexpr int RoundToInt(F64 a) { return FloorToInt(a + FromRaw(RawMath::One / 2)); }

    /// Both roots are zero for an argument that is not positive.
    static constexpr F64 Sqrt(F64 a) { return FromRaw(RawMath::Sqrt(a.Raw)); }
    static constexpr F64 RSqrt(F64 a) { return FromRaw(RawMath::RSqrt(a.Raw)); }

    static constexpr F64 Sin(F64 radians) { return FromRaw(RawMath::Sin(radians.Raw)); }
    static constexpr F64 Cos(F64 radians) { return Sin(radians + FromRaw(RawMath::HalfPi)); }
    static constexpr F64 Atan2(F64 y, F64 x) { return FromRaw(RawMath::Atan2(y.Raw, x.Raw)); }
    static constexpr F64 Acos(F64 a) { return FromRaw(RawMath::Acos(a.Raw)); }

private:
    constexpr uint64_t Bits() const { return static_cast<uint64_t>(Raw); }
    static constexpr F64 Wrap(uint64_t bits) { return FromRaw(static_cast<int64_t>(bits)); }
};

// The constants are defined out here because F64 is incomplete inside its own body and cannot be
// constructed there.
inline constexpr F64 F64::Zero = F64(0);
inline constexpr F64 F64::Half = Ratio(1, 2);
inline constexpr F64 F64::One = F64(1);
inline constexpr F64 F64::Two = F64(2);
inline constexpr F64 F64::Pi = FromRaw(RawMath::Pi);
inline constexpr F64 F64::PiHalf = FromRaw(RawMath::HalfPi);
/// The nearest value to two pi, which is one step less than `2 * Pi`.
inline constexpr F64 F64::Pi2 = FromRaw(RawMath::TwoPi);
inline constexpr F64 F64::MinValue = FromRaw(INT64_MIN);
inline constexpr F64 F64::MaxValue = FromRaw(INT64_MAX);

inline constexpr F64 F64::_1Over10 = Ratio(1, 10);
inline constexpr F64 F64::_1Over100 = Ratio(1, 100);
inline constexpr F64 F64::_1Over1000 = Ratio(1, 1000);
inline constexpr F64 F64::_1Over10000 = Ratio(1, 10'000);
// The raw value is 42, since 2^32 / 10^8 = 42.9 is truncated; the vector code and the quadratic
// solver use it as their limit for almost zero.
inline constexpr F64 F64::_1OverInfinity = Ratio(1, 100'000'000);

inline constexpr F64 F64::_1PiOver2 = Pi / F64(2);
inline constexpr F64 F64::_1PiOver9 = Pi / F64(9);
inline constexpr F64 F64::_1PiOver12 = Pi / F64(12);
inline constexpr F64 F64::_1PiOver18 = Pi / F64(18);
inline constexpr F64 F64::_2PiOver3 = F64(2) * Pi / F64(3);
inline constexpr F64 F64::_4PiOver3 = F64(4) * Pi / F64(3);
inline constexpr F64 F64::_3PiOver2 = F64(3) * Pi / F64(2);

} // namespace vexa
