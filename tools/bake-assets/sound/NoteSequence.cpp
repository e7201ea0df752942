/*
 * Plays a line of text as notes in equal steps. StepsOf flattens the lines and repeats into words,
 * StrikeWord sounds one word, and PlayNoteSequence places the results in time.
 */
#include "tools/bake-assets/sound/NoteSequence.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace vexa {
namespace {

constexpr double SoftStrokeGain = 0.45;

std::vector<std::string> StepsOf(const nlohmann::json& layer) {
    std::vector<std::string> steps;
    for (int round = 0; round < layer.value("repeat", 1); ++round) {
        for (const nlohmann::json& line : layer.at("notes")) {
            std::istringstream words(line.get<std::string>());
            for (std::string word; words >> word;) {
                // Bars are there for the reader and take no time.
                if (word != "|") steps.push_back(word);
            }
        }
    }
    return steps;
}

// Notes joined by '+' sound together, as in "C4+E4". An "x" or "o" is struck without a pitch, "o"
// more softly.
Signal StrikeWord(const SoundVoice& voice, const std::string& word, double hold) {
    Signal chord;
    std::istringstream notes(word);
    for (std::string note; std::getline(notes, note, '+');) {
        const bool pitched = note != "x" && note != "o";
        const auto frequency = pitched ? std::optional(NoteFrequency(note)) : std::nullopt;
        MixInto(chord, voice.Strike(frequency, hold), 0, note == "o" ? SoftStrokeGain : 1);
    }
    return chord;
}

} // namespace

Signal PlayNoteSequence(const SoundVoice& voice, const nlohmann::json& layer) {
    const std::vector<std::string> steps = StepsOf(layer);
    const double stepSeconds = layer.value("step", 0.1);
    const double legato = layer.value("legato", 0.0);
    const double swing = layer.value("swing", 0.0);

    Signal track;
    std::map<std::pair<std::string, double>, Signal> strokes;
    for (size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == "." || steps[step] == "-") continue;

        // Each "-" after a word lengthens it: "C4 - -" is 3 steps, held for 0.15 s at a step of
        // 0.1 and a legato of 0.5. A "-" after a rest stays silent.
        size_t length = 1;
        while (step + length < steps.size() && steps[step + length] == "-") ++length;
        const double hold = legato * stepSeconds * static_cast<double>(length);

        // A word struck again with the same hold reuses its first signal.
        Signal& stroke = strokes[{steps[step], hold}];
        if (stroke.empty()) stroke = StrikeWord(voice, steps[step], hold);
        // Swing delays every second step by a share of a step: at 0.1 s and a swing of 0.3, step 3
        // starts at 0.33 s.
        MixInto(track, stroke, SamplesIn(stepSeconds * (static_cast<double>(step) + (step % 2 == 1 ? swing : 0))));
    }
    return track;
}

} // namespace vexa
