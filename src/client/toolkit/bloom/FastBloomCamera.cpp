/*
 * Keeps the bright parts of the picture at half size, halves them further, then blends each size
 * into the next larger one and writes the result over the picture. The constructor sets all
 * material values once, so later changes to the settings have no effect.
 */
#include "client/toolkit/bloom/FastBloomCamera.h"

#include "platform/engine/render/Batcher.h"

namespace vexa {
namespace {

constexpr int FewestIterations = 2;
constexpr int MostIterations = 4;

float GammaToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

} // namespace

FastBloomCamera::FastBloomCamera(Node& node, const FastBloomSettings& settings)
    : BloomFilter(node),
      _iterations(static_cast<size_t>(std::clamp(settings.Iterations, FewestIterations, MostIterations))),
      _prefilter(NewMaterial("bloom-fast-prefilter")),
      _downsample(NewMaterial("bloom-blur")),
      _combine(NewMaterial("bloom-fast-combine")),
      _composite(NewMaterial("bloom-fast-composite")) {
    // The default 0.6 becomes about 0.32 in linear light, with a knee of about 0.19. The small
    // addend keeps the division finite when `Softness` is 0.
    const float threshold = GammaToLinear(settings.Threshold);
    const float knee = threshold * settings.Softness;
    _prefilter.Set("_BloomData", Vec4(threshold, threshold - knee, 2 * knee, 1 / (4 * knee + 0.0001f)));
    _downsample.Set("_Spread", 1.f);
    _combine.Set("_BlurAmount", 0.05f + 0.9f * std::clamp(settings.Diffusion, 0.f, 1.f));
    _composite.Set("_BloomColor", Vec4(settings.Amount));
}

void FastBloomCamera::Filter(Batcher& batcher, RenderTexture& picture) {
    // The clamp in the constructor keeps `_iterations` within this array.
    std::shared_ptr<RenderTexture> down[MostIterations];
    down[0] = Pass(batcher, picture, _prefilter, 0.5f);
    for (size_t i = 1; i < _iterations; ++i) down[i] = Pass(batcher, *down[i - 1], _downsample, 0.5f);

    std::shared_ptr<RenderTexture> up = down[_iterations - 1];
    // Counts down without letting the unsigned index wrap. With 4 iterations it starts from
    // `down[3]` and blends in 2, 1 and 0.
    for (size_t i = _iterations - 1; i-- > 0;) {
        _combine.SetTexture("_BloomTex", up);
        up = Pass(batcher, *down[i], _combine, 1);
    }
    // The material outlives this call and must not go on referring to a scratch texture.
    _combine.SetTexture("_BloomTex", nullptr);

    batcher.Blit(*up, &picture, _composite);
}

} // namespace vexa
