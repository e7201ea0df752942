#include "platform/engine/render/Batcher.h"

#include <limits>

namespace vexa {

void Batcher::Begin(RenderDevice& device) {
    _device = &device;
    _drawCalls = 0;
    _pending.Clear();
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
    _call.ToClip = (frame * Transform2D::From(area.Center(), 0, area.Size() / 2.f)).Inverse();
    _call.Scissor.reset();
    _viewRotation = AngleOf(frame.XAxis);
}

void Batcher::SetClip(const std::optional<Rect>& clip) {
    std::optional<Rect> scissor;
    if (clip) {
        const Transform2D toFractions = Transform2D::From(Vec2(0.5f), 0, Vec2(0.5f)) * _call.ToClip;
        scissor = clip->IsEmpty() ? Rect{} : toFractions.Apply(*clip);
    }
    if (scissor == _call.Scissor) return;

    Flush();
    _call.Scissor = scissor;
}

void Batcher::Add(const Brush& brush, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    if (indices.empty()) return;

    const bool fits = _pending.Vertices.size() + vertices.size() <= std::numeric_limits<uint16_t>::max();
    if (!fits || brush.Surface != _call.Surface || brush.MainTexture != _call.MainTexture) {
        Flush();
        _call.Surface = brush.Surface;
        _call.MainTexture = brush.MainTexture;
    }

    const size_t first = _pending.Vertices.size();
    for (const uint16_t index : indices) _pending.Indices.push_back(static_cast<uint16_t>(first + index));
    _pending.Vertices.insert(_pending.Vertices.end(), vertices.begin(), vertices.end());

    const bool isTinted = brush.Tint != Color::White();
    for (Vertex& vertex : std::span(_pending.Vertices).subspan(first)) {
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

void Batcher::Blit(const Texture& source, RenderTexture* target, const Material& material, Blending blending) {
    SetTarget(target);
    SetView(Rect::Unit());

    _call.Blend = blending;
    AddQuad({&material, &source}, Rect::Unit());
    Flush();
    _call.Blend = Blending::Over;
}

void Batcher::Flush() {
    if (_pending.Indices.empty()) return;

    _call.Vertices = _pending.Vertices;
    _call.Indices = _pending.Indices;
    _device->Draw(_call, _globals);
    _pending.Clear();
    ++_drawCalls;
}

} // namespace vexa
