/*
 * Stores a material's uniform values and textures by name; lookups of unknown names give a default
 * and add no entry.
 */
#include "platform/engine/render/Material.h"

namespace vexa {
namespace {

template <class T>
T& Entry(Material::ByName<T>& entries, std::string_view name) {
    // The maps compare with std::less<>, so a string_view finds its entry directly; a string is
    // built only when the name is new.
    const auto found = entries.find(name);
    return found != entries.end() ? found->second : entries[std::string(name)];
}

} // namespace

void Material::Set(std::string_view name, Vec4 value) {
    Entry(_values, name) = value;
}

Vec4 Material::Get(std::string_view name) const {
    const auto found = _values.find(name);
    return found != _values.end() ? found->second : Vec4(0);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Entry(_textures, name) = std::move(texture);
}

const Texture* Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found != _textures.end() ? found->second.get() : nullptr;
}

} // namespace vexa
