/*
 * Halves small pictures and compares the pixels, including odd sizes.
 */
#include "platform/engine/render/Mipmaps.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(Mipmaps, AverageTheirPictureWithoutShiftingIt) {
    const struct {
        int width, height, channels;
        // 555 / 4 rounds to 139. Five pixels become two with centers at 1.25 and 3.75, and a
        // quarter of 0 plus three quarters of 40 gives 30.
        std::vector<uint8_t> pixels, halved;
    } cases[] = {
        {2, 2, 1, {0, 100, 200, 255}, {139}},
        {2, 1, 4, {255, 0, 10, 255, 255, 0, 30, 1}, {255, 0, 20, 128}},
        {5, 1, 1, {0, 40, 80, 120, 160}, {30, 130}},
        {1, 5, 1, {0, 40, 80, 120, 160}, {30, 130}},
    };
    for (const auto& [width, height, channels, pixels, halved] : cases) {
        Bitmap picture(width, height, channels);
        picture.Pixels = pixels;
        EXPECT_EQ(Halved(picture).Pixels, halved) << width << " x " << height;
    }
}

} // namespace
} // namespace vexa
