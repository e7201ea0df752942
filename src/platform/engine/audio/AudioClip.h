#pragma once

#include <cstdint>
#include <vector>

namespace vexa {

/// A sound as mono samples.
struct AudioClip {
    static constexpr int SampleRate = 44'100;

    std::vector<int16_t> Samples;

    float Seconds() const { return static_cast<float>(Samples.size()) / SampleRate; }

    static void Fields(auto& self, auto& file) { file(self.Samples); }
};

} // namespace vexa
