#pragma once

#include "core/Task.h"

#include <span>
#include <string_view>

namespace vexa {

class Engine;

/// Turns a palette, whose rows each hold the same few colours, into one global shader array for each of them.
struct ShaderColorArraySetter {
    struct Slot {
        std::string_view Key;      ///< In a row of the file.
        std::string_view Property; ///< In the shaders.
    };

    std::string_view Address;
    std::span<const Slot> Slots;

    /// A palette that does not load is logged, and leaves its arrays unset.
    Task<> Initialize(Engine& engine) const;
};

extern const ShaderColorArraySetter UiColorPaletteCollection;
extern const ShaderColorArraySetter GaugeColorPaletteCollection;

} // namespace vexa
