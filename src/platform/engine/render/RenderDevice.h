#pragma once

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Transform2D.h"

#include <optional>
#include <span>

namespace vexa {

enum class Blending {
    /// Premultiplied "over". A fragment with no alpha adds its light, so glows need no mode of their own.
    Over,
    Replace,
};

struct DrawCall {
    const Material* Surface = nullptr;
    const Texture* MainTexture = nullptr;
    Blending Blend = Blending::Over;
    /// From vertex positions to the target's square from -1 to 1.
    Transform2D ToClip;
    /// In fractions of the target.
    std::optional<Rect> Scissor;
    std::span<const Vertex> Vertices;
    std::span<const uint16_t> Indices;
};

/// What every shader may read.
struct ShaderGlobals {
    float Time = 0;
    Material::ByName<std::vector<Vec4>> Arrays;
    /// Goes up whenever an array changes.
    int Revision = 0;
};

/// Where draw calls go. This one discards them, for counting and timing them without a graphics driver.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// No texture means the screen.
    virtual void SetTarget(RenderTexture*) {}
    virtual void Clear(Color) {}
    virtual void Draw(const DrawCall&, const ShaderGlobals&) {}
};

} // namespace vexa
