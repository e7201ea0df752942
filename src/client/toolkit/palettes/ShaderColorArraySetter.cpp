/*
 * Loads a palette file, turns its rows into one colour array for each slot and hands these to the
 * shaders as global arrays. A row's place in the file becomes its index in the arrays, so the rows
 * must keep the order of the enumeration that names them.
 */
#include "client/toolkit/palettes/ShaderColorArraySetter.h"

#include "core/GameLog.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

#include <nlohmann/json.hpp>

namespace vexa {
namespace {

using Slot = ShaderColorArraySetter::Slot;

constexpr Slot UiSlots[] = {
    {"glare", "GlareColors"},
    {"base", "BaseColors"},
    {"shade", "ShadeColors"},
    {"outline", "OutlineColors"},
};

constexpr Slot GaugeSlots[] = {
    {"base", "BaseGaugeColors"},       {"primary", "PrimaryFillGaugeColors"}, {"secondary", "SecondaryFillGaugeColors"},
    {"outline", "OutlineGaugeColors"}, {"divider", "DividerGaugeColors"},
};

/// The colours of each slot, row by row.
std::vector<std::vector<Vec4>> ReadColumns(const std::string& text, std::span<const Slot> slots) {
    std::vector<std::vector<Vec4>> columns(slots.size());
    for (const nlohmann::json& row : nlohmann::json::parse(text)) {
        for (size_t i = 0; i < slots.size(); ++i) {
            columns[i].push_back(Color::Parse(row.at(slots[i].Key).get<std::string>()).value().ToVec4());
        }
    }
    return columns;
}

} // namespace

// The extern declarations in the header give these constants external linkage, which constexpr
// alone would not.
constexpr ShaderColorArraySetter UiColorPaletteCollection{"UiColorPaletteCollection", UiSlots};
constexpr ShaderColorArraySetter GaugeColorPaletteCollection{"GaugeColorPaletteCollection", GaugeSlots};

Task<> ShaderColorArraySetter::Initialize(Engine& engine) const {
    try {
        const std::string text = co_await engine.Assets().LoadTextAsync(fmt::format("palettes/{}.json", Address));
        // A missing key or an unreadable colour throws here, before the first array is set, so one
        // bad row keeps the whole palette out.
        const std::vector<std::vector<Vec4>> columns = ReadColumns(text, Slots);
        for (size_t i = 0; i < Slots.size(); ++i) {
            if (!columns[i].empty()) engine.GetGraphics().SetGlobalArray(Slots[i].Property, columns[i]);
        }
    } catch (const std::exception&) {
        GameLog::Error("Huge error! ShaderColorCollection failed to load");
    }
}

} // namespace vexa
