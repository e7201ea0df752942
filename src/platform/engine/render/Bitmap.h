#pragma once

#include "platform/engine/scene/Color.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// A picture in main memory, top row first: four bytes a pixel (premultiplied RGBA) or one.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    int Channels = 4;
    std::vector<uint8_t> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, int channels = 4)
        : Width(width), Height(height), Channels(channels), Pixels(static_cast<size_t>(width * height * channels)) {}

    uint8_t* Row(int y) { return Pixels.data() + y * Width * Channels; }
    const uint8_t* Row(int y) const { return Pixels.data() + y * Width * Channels; }

    /// Only for four channels.
    Color32 At(int x, int y) const {
        const uint8_t* pixel = Row(y) + x * Channels;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    void FlipRows();
};

} // namespace vexa
