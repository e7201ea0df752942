/*
 * Turns a recipe into a clip by playing its layers one after another into a common mix. Each layer
 * is first merged with the instrument it names, then played, given its own echo and room, and
 * added at its start time and gain. The recipe's echo and room are applied to the finished mix,
 * before mastering it as a loop or a single shot.
 */
#include "tools/bake-assets/sound/Synthesiser.h"

#include "tools/bake-assets/sound/Echoes.h"
#include "tools/bake-assets/sound/Mastering.h"
#include "tools/bake-assets/sound/NoteSequence.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vexa {
namespace {

using Json = nlohmann::json;

constexpr std::string_view RecipeKeys[] = {"about", "layers", "loop", "level", "echo", "room"};
constexpr std::string_view LayerKeys[] = {
    "instrument", "wave",     "pitch",    "bend",      "glide", "partials", "fm",   "vibrato", "tremolo",
    "lowpass",    "bandpass", "highpass", "resonance", "drive", "attack",   "hold", "decay",   "drone",
    "notes",      "step",     "repeat",   "legato",    "swing", "at",       "gain", "echo",    "room"};

/// A misspelt key would otherwise show only as a sound that is slightly wrong.
void CheckKeys(const Json& object, std::span<const std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) == known.end()) throw std::runtime_error("\"" + key + "\" means nothing");
    }
}

Json WithInstrument(const Json& layer, const Json& instruments) {
    // The merge patch lets the layer's values win over the instrument's, and a null in the layer
    // removes the instrument's key. Keys are checked after the merge, so those of the instrument
    // are checked too.
    Json merged = layer.contains("instrument") ? instruments.at(layer.at("instrument").get<std::string>()) : Json();
    merged.merge_patch(layer);
    CheckKeys(merged, LayerKeys);
    return merged;
}

void AddSpace(Signal& signal, const Json& settings) {
    if (settings.contains("echo")) AddEcho(signal, settings.at("echo").at(0), settings.at("echo").at(1));
    if (settings.contains("room")) AddRoom(signal, settings.at("room"));
}

Signal Play(const SoundVoice& voice, const Json& layer, const Json& recipe) {
    // A drone takes its length from the recipe's loop, so the recipe must have one, and any notes
    // are ignored.
    if (layer.value("drone", false)) return voice.Drone(recipe.at("loop"));
    return layer.contains("notes") ? PlayNoteSequence(voice, layer) : voice.Strike();
}

} // namespace

AudioClip Synthesise(const Json& recipe, const Json& instruments) {
    CheckKeys(recipe, RecipeKeys);

    Signal mix;
    unsigned seed = 0;
    for (const Json& written : recipe.at("layers")) {
        const Json layer = WithInstrument(written, instruments);
        // Seeds follow the layers' positions, starting at 1, so inserting a layer changes the
        // noise of those after it.
        Signal sound = Play(SoundVoice(layer, ++seed), layer, recipe);
        AddSpace(sound, layer);
        MixInto(mix, sound, SamplesIn(layer.value("at", 0.0)), layer.value("gain", 1.0));
    }
    AddSpace(mix, recipe);

    const double level = recipe.value("level", 0.0);
    return recipe.contains("loop") ? MasterLoop(std::move(mix), recipe.at("loop"), level)
                                   : MasterOneShot(std::move(mix), level);
}

} // namespace vexa
