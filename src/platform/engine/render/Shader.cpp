#include "platform/engine/render/Shader.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace vexa {
namespace {

constexpr std::string_view InstancePragma = "#pragma instance ";
constexpr std::string_view VertexSection = "#ifdef VERTEX";
constexpr std::string_view Components = "xyzw";

// GLSL ES wants #version on the very first line, so this goes before everything else and starts
// without a line break.
constexpr std::string_view Header = R"(#version 300 es
precision highp float;
uniform float Time;
)";

// The closing #line makes compiler messages count from the start of the body instead of from this
// prologue.
constexpr std::string_view VertexPrologue = R"(#define VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aTint;
layout(location = 2) in vec4 aUv0;
layout(location = 3) in vec4 aUv1;
layout(location = 4) in vec4 aUv2;
layout(location = 5) in vec4 aUv3;
uniform mat3 ToClip;
out vec2 Position;
out vec4 Tint, Uv0, Uv1, Uv2, Uv3;
#define VARYING out
#line 1
)";

// Prepare runs after the outputs are filled and before Position is transformed, so a shader can
// change them all there. Tint is already premultiplied by then.
constexpr std::string_view VertexMain = R"(
void main() {
    Position = aPosition;
    Tint = vec4(aTint.rgb * aTint.a, aTint.a);
    Uv0 = aUv0;
    Uv1 = aUv1;
    Uv2 = aUv2;
    Uv3 = aUv3;
    Prepare();
    gl_Position = vec4((ToClip * vec3(Position, 1.0)).xy, 0.0, 1.0);
}
)";

constexpr std::string_view FragmentPrologue = R"(#define FRAGMENT
uniform sampler2D _MainTex;
in vec2 Position;
in vec4 Tint, Uv0, Uv1, Uv2, Uv3;
out vec4 Result;
#define VARYING in
#line 1
)";

// The body has to define Shade, which returns the fragment's premultiplied colour when blending
// with Blending::Over.
constexpr std::string_view FragmentMain = "\nvoid main() { Result = Shade(); }\n";

} // namespace

Shader::Shader(std::string name, std::string_view source) : _name(std::move(name)) {
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        _body += line.starts_with(InstancePragma) ? DeclareInstanceValue(line.substr(InstancePragma.size())) : line;
        _body += '\n';
    }
}

std::string Shader::VertexSource() const {
    // A body without a vertex section is left out of this stage, and an empty Prepare takes its
    // place.
    const bool hasOwn = _body.find(VertexSection) != std::string::npos;
    return fmt::format("{}{}{}{}", Header, VertexPrologue, hasOwn ? _body : "void Prepare() {}", VertexMain);
}

std::string Shader::FragmentSource() const {
    return fmt::format("{}{}{}{}", Header, FragmentPrologue, _body, FragmentMain);
}

void Shader::Write(InstanceValues& values, std::string_view name, Vec4 value) const {
    const InstanceSlot& slot = Slot(name);
    // First counts floats across the three vectors: 5 means values[1].y. A slot is a run within
    // "xyzw", so it never crosses into the next vector.
    for (int i = 0; i < slot.Count; ++i) values[static_cast<size_t>(slot.First / 4)][slot.First % 4 + i] = value[i];
}

Vec4 Shader::Read(const InstanceValues& values, std::string_view name) const {
    const InstanceSlot& slot = Slot(name);
    Vec4 value(0);
    for (int i = 0; i < slot.Count; ++i) value[i] = values[static_cast<size_t>(slot.First / 4)][slot.First % 4 + i];
    return value;
}

// Takes "_Name Uv2.xy 1 1" (the components and the default are optional) and gives the macro that stands for it.
std::string Shader::DeclareInstanceValue(const std::string& declaration) {
    std::istringstream words(declaration);
    std::string name;
    std::string place;
    words >> name >> place;

    const std::string_view components = place.size() > 4 ? std::string_view(place).substr(4) : Components;
    // Only consecutive components can be found: "zw" gives 2, while "xz" is rejected below.
    // "Uv2.zw" thus gets First = 1 * 4 + 2 = 6 and Count = 2, and a bare "Uv2" takes all four.
    const size_t firstComponent = Components.find(components);
    if (place.size() < 3 || !place.starts_with("Uv") || place[2] < '1' || place[2] > '3' ||
        firstComponent == std::string_view::npos) {
        throw std::runtime_error(fmt::format("Shader {}: cannot place instance value \"{}\"", _name, declaration));
    }
    _slots.push_back(
        {name, (place[2] - '1') * 4 + static_cast<int>(firstComponent), static_cast<int>(components.size())});

    Vec4 initial(0);
    // Numbers left out of the declaration stay zero.
    words >> initial.x >> initial.y >> initial.z >> initial.w;
    // Write looks the name up, so the slot must already be in the list.
    Write(_defaults, name, initial);
    return fmt::format("#define {} {}", name, place);
}

const Shader::InstanceSlot& Shader::Slot(std::string_view name) const {
    for (const InstanceSlot& slot : _slots) {
        if (slot.Name == name) return slot;
    }
    throw std::out_of_range(fmt::format("Shader {} has no instance value {}", _name, name));
}

} // namespace vexa
