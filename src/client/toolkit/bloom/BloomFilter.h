#pragma once

#include "platform/engine/render/Camera.h"

namespace vexa {

/// Replaces what the camera on its node has drawn into its texture with a blur of the bright parts.
class BloomFilter : public Component {
protected:
    explicit BloomFilter(Node& node);

    virtual void Filter(Batcher& batcher, RenderTexture& picture) = 0;

    Material& NewMaterial(std::string_view shader) const;

    /// Draws `source` with `material` into a scratch texture of `scale` times its size.
    std::shared_ptr<RenderTexture> Pass(Batcher& batcher, const Texture& source, const Material& material,
                                        float scale) const;
};

} // namespace vexa
