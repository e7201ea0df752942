#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace vexa {

/// The frequency of a note such as "C4", "F#5" or "Bb2".
double NoteFrequency(std::string_view name);

/// A pitch or cutoff that slides through evenly spaced points, each a number or the name of a note.
class FrequencyCurve {
public:
    explicit FrequencyCurve(const nlohmann::json& points);

    /// Holds the last point once `progress` passes 1.
    double At(double progress) const;

private:
    std::vector<double> _points;
};

} // namespace vexa
