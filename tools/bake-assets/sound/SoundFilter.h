/*
 * Filters a signal one sample at a time, carrying two state values from each call to the next, so
 * one object serves one continuous signal and a copy carries on from the state it was copied in.
 */
#pragma once

#include "tools/bake-assets/sound/Signal.h"

#include <algorithm>
#include <numbers>

namespace vexa {

/// A two-pole state-variable filter, which stays stable however fast its cutoff moves.
class SoundFilter {
public:
    enum class Pass { Low, Band, High };

    static constexpr double NoResonance = 0.707;

    explicit SoundFilter(Pass pass, double resonance = NoResonance) : _pass(pass), _damping(1 / resonance) {}

    double Next(double input, double cutoff) {
        // The cutoff is capped at 0.45 of the sample rate because the tangent runs off to infinity
        // at one half.
        const double tuning = std::tan(std::numbers::pi * std::min(cutoff / SamplesPerSecond, 0.45));
        const double high = (input - (_damping + tuning) * _band - _low) / (1 + tuning * (_damping + tuning));
        const double band = _band + tuning * high;
        const double low = _low + tuning * band;
        _band = band + tuning * high;
        _low = low + tuning * band;
        return _pass == Pass::Low ? low : _pass == Pass::Band ? band : high;
    }

    void Apply(Signal& signal, double cutoff) {
        for (double& sample : signal) sample = Next(sample, cutoff);
    }

private:
    Pass _pass;
    double _damping;
    double _band = 0;
    double _low = 0;
};

} // namespace vexa
