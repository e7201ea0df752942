#include "platform/engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

/// Two squares of it fit sixteen bits, which lets the compiler take a row eight pixels at a time.
constexpr uint8_t Far = 127;

bool AreOpposite(uint8_t coverage, uint8_t other) {
    return (coverage ^ other) >= 128;
}

/// For every pixel, how far up or down the nearest one on the other side of the outline is.
Bitmap VerticalDistances(const Bitmap& coverage) {
    Bitmap distances(coverage.Width, coverage.Height, 1);
    std::ranges::fill(distances.Pixels, Far);

    const auto carry = [&, width = coverage.Width](int from, int to) {
        const uint8_t* coverageBefore = coverage.Row(from);
        const uint8_t* coverageHere = coverage.Row(to);
        const uint8_t* before = distances.Row(from);
        uint8_t* here = distances.Row(to);
        for (int x = 0; x < width; ++x) {
            const uint8_t carried = before[x] + 1;
            here[x] = std::min<uint8_t>(here[x], AreOpposite(coverageHere[x], coverageBefore[x]) ? 1 : carried);
        }
    };
    for (int y = 1; y < coverage.Height; ++y) carry(y - 1, y);
    for (int y = coverage.Height - 1; y > 0; --y) carry(y, y - 1);
    return distances;
}

/// From the middle of pixel `x` of a row to the outline, or `reach` if that is less.
float DistanceInRow(const uint8_t* coverage, const uint8_t* vertical, int width, int x, int reach) {
    const int bound = std::min<int>(vertical[x], reach);
    const uint8_t own = coverage[x];

    int16_t nearest = bound * bound;
    for (int column = std::max(x - bound, 0), end = std::min(x + bound, width); column < end; ++column) {
        const int16_t up = vertical[column] * !AreOpposite(own, coverage[column]);
        const int16_t aside = column - x;
        nearest = std::min<int16_t>(nearest, aside * aside + up * up);
    }
    return std::sqrt(static_cast<float>(nearest)) - 0.5f;
}

} // namespace

Bitmap DistanceFieldOf(const Bitmap& coverage, int reduction, int spread) {
    const Bitmap vertical = VerticalDistances(coverage);
    const int reach = spread * reduction;

    Bitmap field(coverage.Width / reduction, coverage.Height / reduction, 1);
    for (int row = 0; row < field.Height; ++row) {
        const int y = row * reduction + reduction / 2;
        for (int column = 0; column < field.Width; ++column) {
            const int x = column * reduction + reduction / 2;
            const float share = DistanceInRow(coverage.Row(y), vertical.Row(y), coverage.Width, x, reach) / reach;
            field.Row(row)[column] = static_cast<uint8_t>(128 + (coverage.Row(y)[x] >= 128 ? 128 : -128) * share);
        }
    }
    return field;
}

} // namespace vexa
