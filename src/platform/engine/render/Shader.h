#pragma once

#include "platform/engine/render/Vertex.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

/// The text of one file of assets/shaders, compiled when first drawn with. docs/engine.md says how to write one.
class Shader {
public:
    /// Where a value declared by `#pragma instance` lies among the twelve floats of `InstanceValues`.
    struct InstanceSlot {
        std::string Name;
        int First = 0;
        int Count = 0;
    };

    Shader(std::string name, std::string_view source);

    const std::string& Name() const { return _name; }
    std::string VertexSource() const;
    std::string FragmentSource() const;

    bool HasInstanceValues() const { return !_slots.empty(); }
    const InstanceValues& DefaultValues() const { return _defaults; }

    /// Both throw for a name that the shader does not declare.
    void Write(InstanceValues& values, std::string_view name, Vec4 value) const;
    Vec4 Read(const InstanceValues& values, std::string_view name) const;

private:
    std::string DeclareInstanceValue(const std::string& declaration);
    const InstanceSlot& Slot(std::string_view name) const;

    std::string _name;
    std::string _body;
    std::vector<InstanceSlot> _slots;
    InstanceValues _defaults{};
};

} // namespace vexa
