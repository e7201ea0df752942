#pragma once

#include "client/toolkit/bloom/BloomFilter.h"

namespace vexa {

struct FastBloomSettings {
    /// From 2 to 4 halvings.
    int Iterations = 2;
    /// From 0 to 1: how much the wider blurs count.
    float Diffusion = 0.55f;
    float Amount = 0.7f;
    float Threshold = 0.6f;
    /// From 0 to 1: how gently the threshold sets in.
    float Softness = 0.6f;
};

/// Bloom that halves the picture a few times and blends the sizes on the way back up.
class FastBloomCamera final : public BloomFilter {
public:
    explicit FastBloomCamera(Node& node, const FastBloomSettings& settings = {});

private:
    void Filter(Batcher& batcher, RenderTexture& picture) override;

    size_t _iterations;
    Material& _prefilter;
    Material& _downsample;
    Material& _combine;
    Material& _composite;
};

} // namespace vexa
