#pragma once

#include "tools/bake-assets/sound/FrequencyCurve.h"
#include "tools/bake-assets/sound/Oscillator.h"
#include "tools/bake-assets/sound/SoundFilter.h"

#include <array>
#include <optional>

namespace vexa {

/// The timbre of one layer of a recipe: oscillators, then filters, drive and an envelope.
class SoundVoice {
public:
    SoundVoice(const nlohmann::json& layer, unsigned seed);

    /// One stroke, at the layer's own pitch unless `note` gives a frequency, held `extraHold` seconds longer.
    Signal Strike(std::optional<double> note = {}, double extraHold = 0) const;

    /// A sound without an envelope whose end runs into its start, if every rate fits `seconds` a whole number of times.
    Signal Drone(double seconds) const;

private:
    struct FilterStage {
        SoundFilter Filter;
        FrequencyCurve Cutoff;
    };

    Signal Source(double pitchScale, double seconds, size_t noisePeriod) const;
    void Shape(Signal& signal, double seconds) const;
    double Envelope(double time, double hold) const;
    double Progress(double time, double seconds) const { return time / (_glide > 0 ? _glide : seconds); }

    Waveform _waveform;
    unsigned _seed;
    FrequencyCurve _pitch;
    FrequencyCurve _bend;
    double _glide;
    std::vector<std::array<double, 3>> _partials;
    std::array<double, 3> _modulation;
    std::array<double, 2> _vibrato;
    std::array<double, 2> _tremolo;
    std::vector<FilterStage> _filters;
    double _drive;
    double _attack;
    double _hold;
    double _decay;
};

} // namespace vexa
