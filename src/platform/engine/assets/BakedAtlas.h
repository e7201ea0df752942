#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexa {

/// Premultiplied RGBA pixels, top row first, kept compressed until something draws them.
struct PackedPixels {
    glm::ivec2 Size{};
    std::string Compressed;

    static PackedPixels Pack(glm::ivec2 size, std::span<const uint8_t> pixels);
    std::vector<uint8_t> Unpack() const;

    static void Fields(auto& self, auto& file) { file(self.Size, self.Compressed); }
};

/// Where one drawing lies in an atlas, in pixels from the bottom left.
struct AtlasFrame {
    std::string Name;
    glm::ivec2 Position{};
    glm::ivec2 Size{};
    glm::vec2 Pivot{}; ///< From the frame's own corner.
    float PixelsPerUnit = 1;

    static void Fields(auto& self, auto& file) {
        file(self.Name, self.Position, self.Size, self.Pivot, self.PixelsPerUnit);
    }
};

/// One texture and the drawings on it, as the bake stores them.
struct BakedAtlas {
    PackedPixels Pixels;
    std::vector<AtlasFrame> Frames;
    bool Repeats = false;

    static void Fields(auto& self, auto& file) { file(self.Pixels, self.Frames, self.Repeats); }
};

} // namespace vexa
