#pragma once

#include "client/toolkit/bloom/BloomFilter.h"

namespace vexa {

struct QualityBloomSettings {
    /// From 1 to 4.
    int Iterations = 2;
    /// How far apart the blur's samples are, in pixels of each step.
    float Size = 1;
    float Intensity = 1;
    float Threshold = 0.25f;
};

/// Bloom that blurs a quarter-size picture down and up again.
class QualityBloomCamera final : public BloomFilter {
public:
    explicit QualityBloomCamera(Node& node, const QualityBloomSettings& settings = {});

private:
    void Filter(Batcher& batcher, RenderTexture& picture) override;

    int _iterations;
    Material& _prefilter;
    Material& _blur;
    Material& _composite;
};

} // namespace vexa
