#pragma once

#include "client/toolkit/effects/SortingLayerIds.h"
#include "platform/engine/particles/EmitterStyle.h"
#include "platform/engine/render/TrailRenderer.h"

#include <memory>

namespace vexa {

class InGameSprites;
class SkeletonLoader;

/// What one file of assets/effects says; each class of effect reads the fields that concern it.
/// Left as it starts, it describes an effect that no camera sees.
struct EffectTemplate {
    const InGameSprites& Sprites;
    SkeletonLoader& Skeletons;

    int Layer = SortingLayerIds::Visuals;
    int Order = 0;
    uint32_t Mask = 0;

    std::vector<EmitterStyle> Emitters;
    bool StopOnParticleCompleted = true;

    TrailStyle Trail;

    // For patterned lines and scrollers.
    std::shared_ptr<const Texture> Pattern;
    Vec2 PatternScale{1};
    Color Color0;
    Color Color1;

    /// Gives a renderer this template's layer, order and mask.
    template <class T>
    T& Place(T& renderer) const {
        renderer.SetSortingLayer(Layer);
        renderer.SetSortingOrder(Order);
        renderer.SetMask(Mask);
        return renderer;
    }
};

} // namespace vexa
