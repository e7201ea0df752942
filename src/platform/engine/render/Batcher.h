#pragma once

#include "platform/engine/render/RenderDevice.h"

namespace vexa {

/// How a piece of geometry is drawn.
struct Brush {
    const Material* Surface = nullptr;
    /// None means plain white.
    const Texture* MainTexture = nullptr;
    Transform2D Placement{};
    /// Multiplies the colour of every vertex.
    Color Tint{};
    /// If given, these replace `Uv1` to `Uv3` of every vertex.
    const InstanceValues* Values = nullptr;
};

/// Gathers geometry into few draw calls. A piece joins an earlier call with its material and texture unless it overlaps
/// something that came in between, so the picture is that of the order given.
class Batcher {
public:
    explicit Batcher(const ShaderGlobals& globals) : _globals(globals) {}

    void Begin(RenderDevice& device);
    /// Gives the number of draw calls since `Begin`.
    int End();

    /// No texture means the screen.
    void SetTarget(RenderTexture* target);
    void Clear(Color color);

    /// The target shows `area` of the space that `frame` maps into the world. Lifts the clip.
    void SetView(const Rect& area, const Transform2D& frame = {});

    /// How far the view is turned; what turns with it stays upright on the screen.
    float ViewRotation() const { return _viewRotation; }

    /// In the world's coordinates.
    void SetClip(const std::optional<Rect>& clip);

    void Add(const Brush& brush, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    void Add(const Brush& brush, const Mesh& mesh) { Add(brush, mesh.Vertices, mesh.Indices); }
    void AddQuad(const Brush& brush, const Rect& area, const Rect& uv = Rect::Unit());

    /// Covers `target` with `source`, drawn by `material`. The target stays set; the view must be set again.
    void Blit(const Texture& source, RenderTexture* target, const Material& material);

private:
    struct Batch {
        const Material* Surface = nullptr;
        const Texture* MainTexture = nullptr;
        Mesh Geometry;
        /// What each of its pieces may cover.
        std::vector<Rect> Areas;
    };

    /// This bounds the search for a batch to join.
    static constexpr size_t MostOpenBatches = 12;

    Batch& BatchFor(const Brush& brush, const Rect& area, size_t vertexCount);
    void Flush();

    const ShaderGlobals& _globals;
    RenderDevice* _device = nullptr;
    DrawCall _call;
    std::array<Batch, MostOpenBatches> _batches;
    size_t _openBatches = 0;
    float _viewRotation = 0;
    int _drawCalls = 0;
};

} // namespace vexa
