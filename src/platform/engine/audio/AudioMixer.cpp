/*
 * Reads groups from a JSON object and finds them by name or parameter. The list is filled only
 * during construction, so a reference from GroupNamed keeps seeing the levels that are set later.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/assets/AssetError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace vexa {

AudioMixer::AudioMixer(std::string_view json) try {
    // The conversion to a map of strings throws for any other shape of JSON, and the handler below
    // turns that into an AssetError.
    for (auto& [name, parameter] : nlohmann::json::parse(json).get<std::map<std::string, std::string>>()) {
        _groups.push_back({name, std::move(parameter)});
    }
} catch (const nlohmann::json::exception& error) {
    throw AssetError(fmt::format("The mixer is damaged: {}", error.what()));
}

const AudioGroup& AudioMixer::GroupNamed(std::string_view name) const {
    const auto found = std::ranges::find(_groups, name, &AudioGroup::Name);
    if (found == _groups.end()) throw AssetError(fmt::format("The mixer has no group \"{}\"", name));
    return *found;
}

std::optional<float> AudioMixer::Level(std::string_view parameter) const {
    // Groups may share a parameter. SetLevel changes them all alike, so the first can answer for
    // the rest.
    const auto found = std::ranges::find(_groups, parameter, &AudioGroup::Parameter);
    if (found == _groups.end()) return std::nullopt;
    return found->Decibels;
}

void AudioMixer::SetLevel(std::string_view parameter, float decibels) {
    for (AudioGroup& group : _groups) {
        if (group.Parameter == parameter) group.Decibels = decibels;
    }
}

} // namespace vexa
