/*
 * Takes the bright parts at a quarter of the size, blurs them through smaller steps and back, and
 * composites the result over the picture.
 */
#include "client/toolkit/bloom/QualityBloomCamera.h"

#include "platform/engine/render/Batcher.h"

namespace vexa {

QualityBloomCamera::QualityBloomCamera(Node& node, const QualityBloomSettings& settings)
    : BloomFilter(node),
      _iterations(settings.Iterations),
      _prefilter(NewMaterial("bloom-quality-prefilter")),
      _blur(NewMaterial("bloom-blur")),
      _composite(NewMaterial("bloom-quality-composite")) {
    _prefilter.Set("_ThresholdParams", Vec2(1, -settings.Threshold));
    _blur.Set("_Spread", settings.Size);
    _composite.Set("_BloomIntensity", settings.Intensity);
}

void QualityBloomCamera::Filter(Batcher& batcher, RenderTexture& picture) {
    auto glow = Pass(batcher, picture, _prefilter, 0.25f);
    // A width of 400 goes to 100, then with 2 iterations to 50 and back to 100. With 1 iteration
    // neither loop runs. The old `glow` is let go only after the pass that reads it.
    for (int i = 1; i < _iterations; ++i) glow = Pass(batcher, *glow, _blur, 0.5f);
    for (int i = 1; i < _iterations; ++i) glow = Pass(batcher, *glow, _blur, 2);
    batcher.Blit(*glow, &picture, _composite);
}

} // namespace vexa
