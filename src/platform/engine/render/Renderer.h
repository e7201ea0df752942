#pragma once

#include "platform/engine/render/Vertex.h"
#include "platform/engine/scene/Component.h"

#include <string_view>

namespace vexa {

class Batcher;
class Material;
class Texture;
struct Brush;

/// Something in the world that cameras draw, for as long as it is live: by sorting layer, then by order within it.
class Renderer : public Component {
public:
    /// What a camera sees unless told otherwise.
    static constexpr uint32_t DefaultMask = 1;

    int SortingLayer() const { return _layer; }
    void SetSortingLayer(int layer) { _layer = layer; }
    void SetSortingOrder(int order) { _order = order; }

    /// Cameras whose mask shares a bit with this one draw it.
    void SetMask(uint32_t mask) { _mask = mask; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    const Material& GetMaterial() const { return *_material; }
    /// Puts the per-instance values back to the shader's defaults.
    void SetMaterial(const Material& material);

    /// Sets a per-instance value that the shader declares. It costs no draw call.
    void SetValue(std::string_view name, Vec4 value);
    void SetValue(std::string_view name, float value) { SetValue(name, Vec4(value, 0, 0, 0)); }
    void SetValue(std::string_view name, Color value) { SetValue(name, value.ToVec4()); }
    Vec4 GetValue(std::string_view name) const;
    void ResetValues() { SetMaterial(*_material); }

protected:
    /// Starts with the shared material of `shader`.
    Renderer(Node& node, std::string_view shader);

    virtual void Draw(Batcher& batcher) = 0;
    virtual const Texture* MainTexture() const { return nullptr; }

    /// Its material, main texture, node's transform, colour and per-instance values.
    Brush MakeBrush() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    const Material* _material = nullptr;
    InstanceValues _values{};
    Color _color;
    int _layer = 0;
    int _order = 0;
    uint32_t _mask = DefaultMask;
    uint32_t _arrival = 0;
    size_t _slot = 0;
};

} // namespace vexa
