/*
 * Gathers geometry into batches that share a surface and a texture, and applies placement and tint
 * to the vertices here, so that brushes differing only in those can share a draw call. Several
 * batches stay open at once, and `Flush` draws them in the order they were opened. View, scissor
 * and blending sit in the one `_call` that all batches use, so open batches are flushed before any
 * of these changes. Drawing belongs between `Begin` and `End`, which set and drop the device.
 */
#include "platform/engine/render/Batcher.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vexa {
namespace {

// Indices have 16 bits, which limits how far a batch may grow.
constexpr size_t MostVertices = std::numeric_limits<uint16_t>::max();

// Starts from the first vertex, so there must be one.
Rect BoundsOf(std::span<const Vertex> vertices) {
    Rect bounds{vertices.front().Position, vertices.front().Position};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    }
    return bounds;
}

} // namespace

void Batcher::Begin(RenderDevice& device) {
    _device = &device;
    _drawCalls = 0;
    _openBatches = 0;
}

int Batcher::End() {
    Flush();
    _device = nullptr;
    return _drawCalls;
}

void Batcher::SetTarget(RenderTexture* target) {
    Flush();
    _device->SetTarget(target);
}

void Batcher::Clear(Color color) {
    Flush();
    _device->Clear(color);
}

void Batcher::SetView(const Rect& area, const Transform2D& frame) {
    Flush();
    // The inner transform takes the square from -1 to 1 onto the area, and its inverse goes the
    // other way: with an area of 10 by 6 about the frame's origin, (5, 3) becomes (1, 1).
    _call.ToClip = (frame * Transform2D::From(area.Center(), 0, area.Size() / 2.f)).Inverse();
    // The scissor was worked out through the previous view, so a clip has to be set again after
    // each change of view.
    _call.Scissor.reset();
    _viewRotation = AngleOf(frame.XAxis);
}

void Batcher::SetClip(const std::optional<Rect>& clip) {
    std::optional<Rect> scissor;
    if (clip) {
        // Takes clip space from -1..1 to 0..1, so -1 becomes 0 and 0 becomes 0.5.
        const Transform2D toFractions = Transform2D::From(Vec2(0.5f), 0, Vec2(0.5f)) * _call.ToClip;
        scissor = clip->IsEmpty() ? Rect{} : toFractions.Apply(*clip);
    }
    // Setting the same clip again keeps the batches open.
    if (scissor == _call.Scissor) return;

    Flush();
    _call.Scissor = scissor;
}

void Batcher::Add(const Brush& brush, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    if (indices.empty()) return;

    Mesh& mesh = BatchFor(brush, brush.Placement.Apply(BoundsOf(vertices)), vertices.size()).Geometry;
    const size_t first = mesh.Vertices.size();
    // In a batch that already holds 4 vertices, a quad's index 2 becomes 6.
    for (const uint16_t index : indices) mesh.Indices.push_back(static_cast<uint16_t>(first + index));
    mesh.Vertices.insert(mesh.Vertices.end(), vertices.begin(), vertices.end());

    const bool isTinted = brush.Tint != Color::White();
    for (Vertex& vertex : std::span(mesh.Vertices).subspan(first)) {
        vertex.Position = brush.Placement.Apply(vertex.Position);
        if (isTinted) vertex.Tint = vertex.Tint.ToColor() * brush.Tint;
        if (brush.Values) {
            vertex.Uv1 = (*brush.Values)[0];
            vertex.Uv2 = (*brush.Values)[1];
            vertex.Uv3 = (*brush.Values)[2];
        }
    }
}

void Batcher::AddQuad(const Brush& brush, const Rect& area, const Rect& uv) {
    Add(brush, QuadCorners(area, uv), QuadIndices);
}

void Batcher::Blit(const Texture& source, RenderTexture* target, const Material& material) {
    SetTarget(target);
    SetView(Rect::Unit());

    // `SetView` has just flushed, so replacing applies to this quad alone, provided it is flushed
    // before `Over` returns. The target and view stay as set here, and the caller must set its own
    // again.
    _call.Blend = Blending::Replace;
    AddQuad({&material, &source}, Rect::Unit());
    Flush();
    _call.Blend = Blending::Over;
}

Batcher::Batch& Batcher::BatchFor(const Brush& brush, const Rect& area, size_t vertexCount) {
    const auto overlaps = [&area](const Rect& other) { return !area.Intersection(other).IsEmpty(); };
    // Searches from the newest batch back. Joining an older one draws this geometry before
    // everything opened later, which is right only if it overlaps none of that; so the search ends
    // at the first batch that it overlaps but cannot join.
    for (size_t i = _openBatches; i-- > 0;) {
        Batch& batch = _batches[i];
        const bool fits = batch.Geometry.Vertices.size() + vertexCount <= MostVertices;
        if (fits && batch.Surface == brush.Surface && batch.MainTexture == brush.MainTexture) {
            batch.Areas.push_back(area);
            return batch;
        }
        if (std::ranges::any_of(batch.Areas, overlaps)) break;
    }

    if (_openBatches == MostOpenBatches) Flush();
    // The slot may hold an earlier batch, so each of its fields is set anew.
    Batch& batch = _batches[_openBatches++];
    batch.Surface = brush.Surface;
    batch.MainTexture = brush.MainTexture;
    batch.Geometry.Clear();
    batch.Areas.assign(1, area);
    return batch;
}

void Batcher::Flush() {
    // The count drops to zero at once, while the span still covers the batches that were open.
    for (const Batch& batch : std::span(_batches).first(std::exchange(_openBatches, 0))) {
        _call.Surface = batch.Surface;
        _call.MainTexture = batch.MainTexture;
        _call.Vertices = batch.Geometry.Vertices;
        _call.Indices = batch.Geometry.Indices;
        _device->Draw(_call, _globals);
        ++_drawCalls;
    }
}

} // namespace vexa
