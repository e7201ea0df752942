#pragma once

#include "platform/engine/audio/AudioClip.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace vexa {

/// Sound in the making: mono samples at the clips' rate, with full scale at 1.
using Signal = std::vector<double>;

constexpr double SamplesPerSecond = AudioClip::SampleRate;

inline size_t SamplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SamplesPerSecond));
}

/// Adds `sound` from sample `start` on, and lengthens `mix` if it must.
inline void MixInto(Signal& mix, std::span<const double> sound, size_t start, double gain = 1) {
    if (mix.size() < start + sound.size()) mix.resize(start + sound.size());
    for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += gain * sound[i];
}

} // namespace vexa
