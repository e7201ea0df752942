#include "tools/bake-assets/sound/Oscillator.h"

#include "tools/bake-assets/sound/Signal.h"

#include <numbers>

namespace vexa {
namespace {

constexpr double PopDecay = 0.99;

double Fraction(double value) {
    return value - std::floor(value);
}

/// The jump is rounded over the sample on each side of it, which keeps high notes from aliasing.
double Saw(double phase, double step) {
    const double ramp = 2 * phase - 1;
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 + (phase - 1) / step, 2);
    return ramp;
}

} // namespace

double Oscillator::Next(double frequency, double shift) {
    const double step = frequency / SamplesPerSecond;
    const double phase = Fraction(_phase + shift);
    _phase = Fraction(_phase + step);
    if (step >= 0.5) return 0;

    switch (_waveform) {
    case Waveform::Sine: return std::sin(2 * std::numbers::pi * phase);
    case Waveform::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
    case Waveform::Saw: return Saw(phase, step);
    case Waveform::Square: return Saw(Fraction(phase + 0.5), step) - Saw(phase, step);
    case Waveform::Noise: return 2 * Random() - 1;
    case Waveform::Crackle:
        _pop = Random() < step ? 0.4 + 0.6 * Random() : _pop * PopDecay;
        return _pop * (2 * Random() - 1);
    }
    return 0;
}

// The standard distributions differ between libraries; the generator itself does not.
double Oscillator::Random() {
    return static_cast<double>(_random()) / 0x1p32;
}

} // namespace vexa
