#pragma once

#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Texture.h"

#include <map>
#include <memory>

namespace vexa {

/// A shader with values for its uniforms. Neighbours with the same material and texture share a draw call.
/// Materials come from `Graphics` and live as long as the engine.
class Material {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Material(const Shader& shader, int id) : _shader(shader), _id(id) {}

    const Shader& GetShader() const { return _shader; }
    /// Counts up in order of creation.
    int Id() const { return _id; }

    /// A uniform that was never set is zero.
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }
    void Set(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void Set(std::string_view name, Color value) { Set(name, value.ToVec4()); }
    Vec4 Get(std::string_view name) const;

    /// For samplers other than `_MainTex`, which is the texture of the thing drawn.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    const Texture* GetTexture(std::string_view name) const;

private:
    const Shader& _shader;
    int _id;
    ByName<Vec4> _values;
    ByName<std::shared_ptr<const Texture>> _textures;
};

} // namespace vexa
