/*
 * Keeps a renderer's material and per-instance values, packs them into a brush, and enlists with
 * Graphics while enabled.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {

Renderer::Renderer(Node& node, std::string_view shader) : Component(node) {
    SetMaterial(GetEngine().GetGraphics().SharedMaterial(shader));
}

void Renderer::SetMaterial(const Material& material) {
    // Only the address is kept, so the material must outlive its use here.
    _material = &material;
    // Each shader lays out its slots differently, so values written for the previous one would be
    // misread.
    _values = material.GetShader().DefaultValues();
}

void Renderer::SetValue(std::string_view name, Vec4 value) {
    _material->GetShader().Write(_values, name, value);
}

Vec4 Renderer::GetValue(std::string_view name) const {
    return _material->GetShader().Read(_values, name);
}

Brush Renderer::MakeBrush() const {
    const bool hasValues = _material->GetShader().HasInstanceValues();
    // The brush points into this renderer and must not outlive it.
    return {_material, MainTexture(), GetNode().ToWorld(), _color, hasValues ? &_values : nullptr};
}

void Renderer::OnEnable() {
    GetEngine().GetGraphics().Enlist(*this);
}

void Renderer::OnDisable() {
    GetEngine().GetGraphics().Delist(*this);
}

} // namespace vexa
