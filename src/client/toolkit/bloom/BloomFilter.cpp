/*
 * Runs a derived filter on a camera's target right after the camera has rendered, and gives it
 * materials and scratch textures to work with.
 */
#include "client/toolkit/bloom/BloomFilter.h"

#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {

BloomFilter::BloomFilter(Node& node) : Component(node) {
    // The camera must already be on the node when the filter is added.
    const Camera& camera = *node.Get<Camera>();
    Listen(camera.Rendered, [this, &camera](Batcher& batcher) {
        if (IsLive() && camera.Target() && !camera.SawNothing()) Filter(batcher, *camera.Target());
    });
}

Material& BloomFilter::NewMaterial(std::string_view shader) const {
    return GetEngine().GetGraphics().NewMaterial(shader);
}

std::shared_ptr<RenderTexture> BloomFilter::Pass(Batcher& batcher, const Texture& source, const Material& material,
                                                 float scale) const {
    // Fractions are cut off: half of 75 pixels is 37.
    const glm::ivec2 size(source.Size() * scale);
    auto result = GetEngine().GetGraphics().BorrowTexture(size.x, size.y);
    batcher.Blit(source, result.get(), material);
    return result;
}

} // namespace vexa
