/*
 * Builds each sound in stages: oscillators are summed into a signal, then come the filters, drive
 * and tremolo. A stroke is then faded by an envelope, while a drone is made twice as long and cut
 * down to its second half. The settings are read from JSON once, and playing changes none of them,
 * so one voice can play many notes.
 */
#include "tools/bake-assets/sound/SoundVoice.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace vexa {
namespace {

using Json = nlohmann::json;

constexpr double DecaySteepness = 4.5;

Waveform WaveformNamed(const std::string& name) {
    const std::map<std::string, Waveform> waveforms = {{"sine", Waveform::Sine},   {"triangle", Waveform::Triangle},
                                                       {"saw", Waveform::Saw},     {"square", Waveform::Square},
                                                       {"noise", Waveform::Noise}, {"crackle", Waveform::Crackle}};
    if (!waveforms.contains(name)) throw std::runtime_error("\"" + name + "\" is not a wave");
    return waveforms.at(name);
}

double SineOfCycles(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

double TimeOf(size_t sample) {
    return static_cast<double>(sample) / SamplesPerSecond;
}

/// Brings a signal's peak to 1, so that a layer's gain means the same however narrow its filter is.
void Normalise(Signal& signal) {
    // The tiny starting value keeps a silent signal from being divided by zero.
    double peak = 1e-9;
    for (double sample : signal) peak = std::max(peak, std::abs(sample));
    for (double& sample : signal) sample /= peak;
}

} // namespace

SoundVoice::SoundVoice(const Json& layer, unsigned seed)
    : _waveform(WaveformNamed(layer.value("wave", "sine"))),
      _seed(seed),
      _pitch(layer.value("pitch", Json(440))),
      _bend(layer.value("bend", Json(1))),
      _glide(layer.value("glide", 0.0)),
      _partials(layer.value("partials", decltype(_partials){{1, 1, 0}})),
      _modulation(layer.value("fm", decltype(_modulation){})),
      _vibrato(layer.value("vibrato", decltype(_vibrato){})),
      _tremolo(layer.value("tremolo", decltype(_tremolo){})),
      _drive(layer.value("drive", 0.0)),
      _attack(layer.value("attack", 0.002)),
      _hold(layer.value("hold", 0.0)),
      _decay(layer.value("decay", 0.2)) {
    using enum SoundFilter::Pass;
    const double resonance = layer.value("resonance", SoundFilter::NoResonance);
    // The stages run in this order whatever the order in the JSON, and all share one resonance.
    for (const auto& [key, pass] : {std::pair{"lowpass", Low}, {"bandpass", Band}, {"highpass", High}}) {
        if (layer.contains(key)) _filters.push_back({SoundFilter(pass, resonance), FrequencyCurve(layer.at(key))});
    }
}

Signal SoundVoice::Strike(std::optional<double> note, double extraHold) const {
    const double hold = _hold + extraHold;
    const double seconds = _attack + hold + _decay;
    // Scaling by the curve's start moves the whole pitch curve: with a steady pitch of 440, a note
    // of 660 gives 1.5. The noise period equals the signal's length here, so the noise is not
    // restarted.
    Signal signal = Source(note ? *note / _pitch.At(0) : 1, seconds, SamplesIn(seconds));
    Shape(signal, seconds);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= Envelope(TimeOf(i), hold);
    // The envelope can lower the peak that Shape set, so it is brought back to 1.
    Normalise(signal);
    return signal;
}

Signal SoundVoice::Drone(double seconds) const {
    // The first of two rounds only brings the filters into the state that the second leaves them in.
    const size_t round = SamplesIn(seconds);
    Signal signal = Source(1, 2 * seconds, round);
    Shape(signal, 2 * seconds);
    // Counted from the end, so exactly one round is left even if rounding made the signal a sample
    // longer or shorter than two.
    signal.erase(signal.begin(), signal.end() - static_cast<ptrdiff_t>(round));
    return signal;
}

Signal SoundVoice::Source(double pitchScale, double seconds, size_t noisePeriod) const {
    const auto [modulatorRatio, modulationDepth, modulationFade] = _modulation;
    const auto [vibratoRate, vibratoDepth] = _vibrato;

    Signal signal(SamplesIn(seconds));
    for (const auto [ratio, gain, fade] : _partials) {
        Oscillator carrier(_waveform, _seed);
        Oscillator modulator(Waveform::Sine, _seed);
        for (size_t i = 0; i < signal.size(); ++i) {
            // The second round gets the same noise as the first, so that it joins up with itself.
            if (i == noisePeriod) carrier.RestartNoise();
            const double time = TimeOf(i);
            const double progress = Progress(time, seconds);
            const double frequency = ratio * pitchScale * _pitch.At(progress) * _bend.At(progress) *
                                     (1 + vibratoDepth * SineOfCycles(vibratoRate * time));
            const double shift =
                modulationDepth * std::exp(-modulationFade * time) * modulator.Next(frequency * modulatorRatio, 0);
            signal[i] += gain * std::exp(-fade * time) * carrier.Next(frequency, shift);
        }
    }
    return signal;
}

void SoundVoice::Shape(Signal& signal, double seconds) const {
    // Each stage is copied, so every call filters from a silent state and the voice's own stages
    // stay untouched.
    for (auto [filter, cutoff] : _filters) {
        for (size_t i = 0; i < signal.size(); ++i) {
            signal[i] = filter.Next(signal[i], cutoff.At(Progress(TimeOf(i), seconds)));
        }
    }
    Normalise(signal);

    const auto [tremoloRate, tremoloDepth] = _tremolo;
    for (size_t i = 0; i < signal.size(); ++i) {
        // Dividing by the same function of the drive keeps a peak of 1 at 1, which relies on the
        // signal having just been normalised. A drive of zero would divide by zero, so it is
        // passed over.
        if (_drive > 0) signal[i] = std::tanh(_drive * signal[i]) / std::tanh(_drive);
        // The squared sine dips twice a cycle, hence the half rate: a rate of 6 gives six dips a
        // second, each down to 1 less the depth.
        signal[i] *= 1 - tremoloDepth * std::pow(SineOfCycles(tremoloRate * TimeOf(i) / 2), 2);
    }
}

double SoundVoice::Envelope(double time, double hold) const {
    if (time < _attack) return std::pow(SineOfCycles(time / _attack / 4), 2);
    // Stays at 0 through the hold and reaches 1 at the end of the decay, where the last factor
    // below brings the sound to exactly zero instead of a click.
    const double fallen = std::max(0.0, time - _attack - hold) / _decay;
    return std::exp(-DecaySteepness * fallen) * (1 - fallen * fallen);
}

} // namespace vexa
