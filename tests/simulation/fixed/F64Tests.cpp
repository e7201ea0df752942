/*
 * Holds the fixed-point numbers, whose raw value is the number times 2^32, to the last bit where
 * an exact result is expected. One table lists rounding, wrapping and saturation case by case,
 * while random inputs compare roots and angles with long double within a tolerance. Further tests
 * demand exact results for perfect squares, right angles and axis vectors, and the static
 * assertions make the compiler evaluate some of the same functions.
 */
#include "simulation/fixed/F64RotationHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vexa {
namespace {

constexpr F64 Raw(int64_t raw) {
    return F64::FromRaw(raw);
}

// Dividing by 2^32 undoes the scaling: a raw value of 2^31 gives 0.5.
long double Real(F64 value) {
    return std::ldexp(static_cast<long double>(value.Raw), -32);
}

TEST(F64, RoundsWrapsAndSaturatesAsEveryPeerExpects) {
    // Quotients drop their fraction towards zero, but products round down: -1 / 3 ends at
    // -1,431,655,765, while one negative step times one step is a tiny part of a step below zero
    // and becomes -1. A quotient of 2^32 saturates, yet 2^31, just one step above the maximum,
    // wraps to the minimum. Rounding sends halves upwards, and Pow2 squares its argument.
    const struct {
        const char* what;
        F64 value;
        int64_t raw;
    } cases[] = {
        {"1 / 3", F64(1) / F64(3), 1'431'655'765},
        {"-1 / 3", F64(-1) / F64(3), -1'431'655'765},
        {"-1 / whole 3", F64(-1) / 3, -1'431'655'765},
        {"1 / 0", F64(1) / F64(0), INT64_MAX},
        {"-1 / 0", F64(-1) / F64(0), INT64_MAX},
        {"2^30 / 0.25", F64(1 << 30) / F64::Ratio(1, 4), INT64_MAX},
        {"2^30 / 0.5 wraps", F64(1 << 30) / F64::Half, INT64_MIN},
        {"products round down", Raw(-1) * Raw(1), -1},
        {"max + step", F64::MaxValue + Raw(1), INT64_MIN},
        {"max * max", F64::MaxValue * F64::MaxValue, -(int64_t{1} << 32)},
        {"max * 2", F64::MaxValue * 2, -2},
        {"|min|", F64::Abs(F64::MinValue), INT64_MIN},
        {"round 2.5", F64(F64::RoundToInt(F64::Ratio(5, 2))), F64(3).Raw},
        {"round -2.5", F64(F64::RoundToInt(F64::Ratio(-5, 2))), F64(-2).Raw},
        {"ceil of a step", F64(F64::CeilToInt(Raw(1))), F64(1).Raw},
        {"0.5 * -0.5", F64::Half * -F64::Half, -(int64_t{1} << 30)},
        {"Pow2(-1.5)", F64::Pow2(F64::Ratio(-3, 2)), F64::Ratio(9, 4).Raw},
        {"Clamp01(-0.1)", F64::Clamp01(-F64::_1Over10), 0},
        {"Clamp01(0.4)", F64::Clamp01(F64::Ratio10(4)), F64::Ratio10(4).Raw},
        {"Clamp01(1.2)", F64::Clamp01(F64::Ratio10(12)), F64::One.Raw},
        {"_1Over10", F64::_1Over10, 429'496'729},
        {"_1Over100", F64::_1Over100, 42'949'672},
        {"_1Over1000", F64::_1Over1000, 4'294'967},
        {"_1Over10000", F64::_1Over10000, 429'496},
        {"_1OverInfinity", F64::_1OverInfinity, 42},
        {"_1PiOver2", F64::_1PiOver2, 6'746'518'852},
        {"_1PiOver9", F64::_1PiOver9, 1'499'226'411},
        {"_1PiOver12", F64::_1PiOver12, 1'124'419'808},
        {"_1PiOver18", F64::_1PiOver18, 749'613'205},
        {"_2PiOver3", F64::_2PiOver3, 8'995'358'470},
        {"_4PiOver3", F64::_4PiOver3, 17'990'716'940},
        {"_3PiOver2", F64::_3PiOver2, 20'239'556'557},
        {"root of a negative", F64::Sqrt(F64(-4)), 0},
        {"Atan2(0, 0)", F64::Atan2(F64(0), F64(0)), 0},
        {"Atan2(-1, 0)", F64::Atan2(F64(-1), F64(0)), -6'746'518'852},
        {"angle of down", F64Vec2::UnsignedAngleFromRight({0, -1}), 20'239'556'557},
        {"angle of next to nothing", F64Vec2::UnsignedAngleFromRight({Raw(-20), Raw(20)}), 0},
        {"angle to nothing", F64Vec2::Angle({0, 0}, {1, 2}), 0},
        {"angle between opposites", F64Vec2::Angle({3, 4}, {-6, -8}), F64::Pi.Raw},
    };
    for (const auto& [what, value, raw] : cases) EXPECT_EQ(value.Raw, raw) << what;
}

TEST(F64, RootsAndAnglesAreGoodToOneTenMillionth) {
    std::mt19937_64 random(1);
    // The shift of 0 to 62 bits spreads the sizes from the full range down to -2 to 1 raw and
    // keeps the sign, so zero and negative inputs can occur too.
    const auto anySize = [&] { return Raw(static_cast<int64_t>(random()) >> (random() % 63)); };
    // The remainder takes the sign of the dividend, which gives -bound to bound with both ends
    // included.
    const auto within = [&](int bound) { return Raw(static_cast<int64_t>(random()) % (F64(bound).Raw + 1)); };

    for (int i = 0; i < 100'000; ++i) {
        const F64 x = anySize();
        const F64 y = anySize();
        const F64 angle = within(1000);
        // Even rounds stay within 99,998 steps below one, where the arc cosine is steepest and a
        // small error shows most.
        const F64 cosine = i % 2 ? within(1) : F64::One - Raw(i);
        const struct {
            const char* what;
            F64 value;
            // Inputs that are not above zero get a truth of 0 for both roots, where the standard
            // functions could give NaN or infinity.
            long double truth;
        } cases[] = {
            {"Sqrt", F64::Sqrt(x), x > 0 ? std::sqrt(Real(x)) : 0},
            {"RSqrt", F64::RSqrt(x), x > 0 ? 1 / std::sqrt(Real(x)) : 0},
            {"Sin", F64::Sin(angle), std::sin(Real(angle))},
            {"Cos", F64::Cos(angle), std::cos(Real(angle))},
            {"Atan2", F64::Atan2(y, x), std::atan2(Real(y), Real(x))},
            {"Acos", F64::Acos(cosine), std::acos(Real(cosine))},
        };
        // The tolerance is about 430 raw steps.
        for (const auto& [what, value, truth] : cases) ASSERT_LE(std::abs(Real(value) - truth), 1e-7L) << what << i;
    }
}

TEST(F64, RootsOfPerfectSquaresAreExact) {
    // 46,340 is the largest whole number whose square, 2,147,395,600, stays below 2^31. The square
    // of n / 256 is n * n * 2^16 raw, so it loses no bits either.
    for (int n = 0; n <= 46'340; ++n) {
        for (const F64 root : {F64(n), F64::Ratio(n, 256)}) ASSERT_EQ(F64::Sqrt(root * root).Raw, root.Raw);
    }
}

// Every peer must be able to fold these into constants.
static_assert(F64::Sqrt(F64(9)) == F64(3) && F64::Sin(F64::PiHalf) == F64::One && F64::Acos(F64::One) == F64::Zero);
static_assert(F64Vec2::FromAngleToVector(F64::Pi) == F64Vec2::Left && F64::Atan2(F64(1), F64(0)) == F64::PiHalf);

TEST(F64, SinesAndCosinesOfRightAnglesAreExact) {
    for (int quarters = -40; quarters <= 40; ++quarters) {
        const F64 angle = F64::PiHalf * quarters;
        const int sine[] = {0, 1, 0, -1};
        // A C++ remainder can be negative: for -1 quarters, -1 % 4 is -1, and adding 4 brings it
        // to 3, where the sine is -1.
        const int turn = (quarters % 4 + 4) % 4;
        EXPECT_EQ(F64::Sin(angle), F64(sine[turn])) << quarters;
        EXPECT_EQ(F64::Cos(angle), F64(sine[(turn + 1) % 4])) << quarters;
    }
    // The package's two pi is a step short of twice its pi; both lie on the axis.
    for (const F64 angle : {F64::Pi2, -F64::Pi2, F64::_3PiOver2, F64::_2PiOver3 * 3}) {
        // _3PiOver2 is 20,239,556,557 raw, but three times _1PiOver2 is 20,239,556,556, so an
        // angle a step away must give whole numbers as well.
        for (const F64 value : {F64::Sin(angle), F64::Cos(angle)}) {
            EXPECT_EQ(value, F64(F64::RoundToInt(value))) << angle.Raw;
        }
    }
}

TEST(F64Vec2, ALaunchAlongAnAxisStaysOnIt) {
    for (const F64Vec2 axis : {F64Vec2::Right, F64Vec2::Up, F64Vec2::Left, F64Vec2::Down}) {
        EXPECT_EQ(F64Vec2::FromAngleToVector(F64Vec2::SignedAngleFromRight(axis)), axis);
        EXPECT_EQ(F64Vec2::FromAngleToVector(F64Vec2::UnsignedAngleFromRight(axis)), axis);
        EXPECT_EQ((axis * F64(4)).Normalized(), axis);
    }
    EXPECT_EQ(F64Vec2::FromAngleToVector(2 * F64::Pi), F64Vec2::Right);
    EXPECT_EQ(F64Vec2::Zero.Normalized(), F64Vec2::Zero);
}

TEST(F64RotationHelper, NegatesTheSineBeforeMultiplying) {
    constexpr F64RotationHelper rotation(F64::Zero, F64::Half);
    constexpr F64Vec2 point(Raw(3), Raw(3));

    // 3 * -0.5 is -1.5 steps and rounds down to -2. Multiplying first would round 1.5 down to 1
    // and give -1.
    EXPECT_EQ(rotation.RotatePoint(point), F64Vec2(Raw(-2), Raw(1)));
    EXPECT_EQ(rotation.ReverseRotatePoint(point), F64Vec2(Raw(1), Raw(-2)));
}

} // namespace
} // namespace vexa
