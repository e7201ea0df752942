/*
 * Turns note names and numbers into frequencies and glides between them. The constructor checks
 * the points once, so that At can divide by them freely.
 */
#include "tools/bake-assets/sound/FrequencyCurve.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace vexa {

double NoteFrequency(std::string_view name) {
    // The first match of a letter is its semitone above C: D is 2, A is 9. A sharp or flat then
    // moves it by one, and Cb4 comes out as B3.
    constexpr std::string_view Semitones = "CCDDEFFGGAAB";
    constexpr double C0 = 16.351597831287414;

    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if (!(name.size() == 2 || sharp || flat) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '9') {
        throw std::runtime_error("\"" + std::string(name) + "\" is not a note");
    }
    const int semitone = static_cast<int>(Semitones.find(name[0])) + sharp - flat;
    // An octave doubles the frequency, so A4 is C0 times 2 to the power 4.75, or 440 Hz.
    return C0 * std::exp2(name.back() - '0' + semitone / 12.0);
}

FrequencyCurve::FrequencyCurve(const nlohmann::json& points) {
    // A lone value iterates as a list of one.
    for (const nlohmann::json& point : points) {
        _points.push_back(point.is_string() ? NoteFrequency(point.get<std::string>()) : point.get<double>());
        if (_points.back() <= 0) throw std::runtime_error("a frequency must be above zero");
    }
    if (_points.empty()) throw std::runtime_error("a curve needs a point");
}

double FrequencyCurve::At(double progress) const {
    const double position = progress * static_cast<double>(_points.size() - 1);
    const auto index = static_cast<size_t>(position);
    // Also covers a curve of one point, which has no next point to slide to.
    if (index + 1 >= _points.size()) return _points.back();
    // Slides by ratio, so that equal times give equal musical intervals: halfway from 200 to 800
    // lies 400, not 500. Progress must not be negative.
    return _points[index] * std::pow(_points[index + 1] / _points[index], position - static_cast<double>(index));
}

} // namespace vexa
