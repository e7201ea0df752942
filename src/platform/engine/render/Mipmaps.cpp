/*
 * Halves a picture by blending two neighbouring rows and columns for each new pixel.
 * NeighboursAlong works out indices and weights once per axis; Halved then mixes two source rows
 * into one line and pairs of that line's pixels into the result.
 */
#include "platform/engine/render/Mipmaps.h"

#include <algorithm>

namespace vexa {
namespace {

// Weights are fractions of 256, so a byte mixed once is at most 255 * 256 = 65280 and still fits
// in uint16_t.
constexpr int WholeWeight = 256;

/// The two pixels of a line between which the middle of a pixel of the halved line falls.
struct Neighbours {
    int First;
    int Second;
    int SecondWeight;

    int Mix(int first, int second) const { return first * (WholeWeight - SecondWeight) + second * SecondWeight; }
};

std::vector<Neighbours> NeighboursAlong(int length) {
    const int halved = std::max(length / 2, 1);
    std::vector<Neighbours> line;
    for (int i = 0; i < halved; ++i) {
        // Pixel centres lie at half steps. A length of 5 halves to 2, whose centres fall at 0.75
        // and 3.25: pixels 0 and 1 with weight 192, then 3 and 4 with weight 64.
        const auto middle = static_cast<int>(((i + 0.5) * length / halved - 0.5) * WholeWeight);
        const int first = middle / WholeWeight;
        // The limit matters for a length of 1, where both neighbours are pixel 0.
        line.push_back({first, std::min(first + 1, length - 1), middle % WholeWeight});
    }
    return line;
}

} // namespace

Bitmap Halved(const Bitmap& picture) {
    constexpr int Divisor = WholeWeight * WholeWeight;
    const int channels = picture.Channels;
    const size_t stride = static_cast<size_t>(picture.Width) * channels;
    const std::vector<Neighbours> columns = NeighboursAlong(picture.Width);
    const std::vector<Neighbours> rows = NeighboursAlong(picture.Height);

    Bitmap half(static_cast<int>(columns.size()), static_cast<int>(rows.size()), channels);
    uint8_t* next = half.Pixels.data();
    std::vector<uint16_t> mixed(stride);
    for (const Neighbours row : rows) {
        const uint8_t* first = picture.Pixels.data() + row.First * stride;
        const uint8_t* second = picture.Pixels.data() + row.Second * stride;
        std::transform(first, first + stride, second, mixed.begin(),
                       [row](int a, int b) { return static_cast<uint16_t>(row.Mix(a, b)); });

        for (const Neighbours column : columns) {
            const uint16_t* left = &mixed[column.First * channels];
            const uint16_t* right = &mixed[column.Second * channels];
            for (int i = 0; i < channels; ++i)
                *next++ = static_cast<uint8_t>((column.Mix(left[i], right[i]) + Divisor / 2) / Divisor);
        }
    }
    return half;
}

} // namespace vexa
