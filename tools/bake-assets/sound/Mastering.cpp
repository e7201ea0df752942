/*
 * Turns a mix into 16-bit samples at a shared loudness. Both entry points remove the offset, set
 * the level and quantise; a one-shot is trimmed and faded after levelling, while a loop is folded
 * onto itself before it. Level keeps every sample within Ceiling, which Quantise relies on to stay
 * in range.
 */
#include "tools/bake-assets/sound/Mastering.h"

#include "tools/bake-assets/sound/SoundFilter.h"

#include <stdexcept>

namespace vexa {
namespace {

constexpr double SharedLoudnessDecibels = -17;
constexpr double LoudnessWindowSeconds = 0.1;
constexpr double LowestHeardFrequency = 120;
constexpr double LowestKeptFrequency = 25;
constexpr double Knee = 0.55;
constexpr double Ceiling = 0.88;
constexpr double Silence = 0.001;
constexpr double FadeInSeconds = 0.001;
constexpr double FadeOutSeconds = 0.015;

/// The RMS of the loudest moment, without the bass that a phone cannot play.
double Loudness(Signal signal) {
    SoundFilter(SoundFilter::Pass::High).Apply(signal, LowestHeardFrequency);
    const size_t window = SamplesIn(LoudnessWindowSeconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // A running sum of squares over the last window: the newest sample enters and the one that
        // falls out is taken off. A sound shorter than the window is still divided by its full
        // length and so counts as quieter.
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

/// Sets the loudness, and rounds off the few peaks that would then come near full scale.
void Level(Signal& signal, double decibels) {
    const double loudness = Loudness(signal);
    // Written this way round so that NaN is refused too, and the division below never meets zero.
    if (!(loudness > 0)) throw std::runtime_error("the recipe makes no sound");

    // With 0 decibels asked for, the target is an RMS of about 0.141, so a mix measured at 0.05 is
    // raised about 2.8 times.
    const double gain = std::pow(10, (SharedLoudnessDecibels + decibels) / 20) / loudness;
    constexpr double Headroom = Ceiling - Knee;
    for (double& sample : signal) {
        sample *= gain;
        const double excess = std::abs(sample) - Knee;
        // The curve leaves the knee with a slope of 1, so there is no corner to hear, and flattens
        // towards Ceiling: 1.0 becomes about 0.84.
        if (excess > 0) sample = std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
    }
}

void RemoveOffset(Signal& signal) {
    // The filter rings on for a moment, and a loop needs that tail to close.
    signal.resize(signal.size() + SamplesIn(0.2));
    SoundFilter(SoundFilter::Pass::High).Apply(signal, LowestKeptFrequency);
}

AudioClip Quantise(const Signal& signal) {
    AudioClip clip;
    for (double sample : signal) clip.Samples.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
    return clip;
}

} // namespace

AudioClip MasterOneShot(Signal mix, double decibels) {
    RemoveOffset(mix);
    // Levelling precedes the trimming because Silence is measured on the final scale.
    Level(mix, decibels);
    while (!mix.empty() && std::abs(mix.back()) < Silence) mix.pop_back();

    // Fading follows the trimming, so that it falls on the real end. The first and last samples
    // become exactly zero.
    for (size_t i = 0; i < mix.size(); ++i) {
        const double played = static_cast<double>(i) / SamplesPerSecond;
        const double left = static_cast<double>(mix.size() - 1 - i) / SamplesPerSecond;
        mix[i] *= std::min({1.0, played / FadeInSeconds, left / FadeOutSeconds});
    }
    return Quantise(mix);
}

AudioClip MasterLoop(Signal mix, double seconds, double decibels) {
    Signal loop(SamplesIn(seconds));
    if (loop.empty()) throw std::runtime_error("a loop needs a length");

    RemoveOffset(mix);
    // In a loop of 2 s, what sounds at 2.3 s is added at 0.3 s. There is no fade, as it would
    // leave a dip at each turn.
    for (size_t i = 0; i < mix.size(); ++i) loop[i % loop.size()] += mix[i];
    // Measured after folding, since the overlap can raise both loudness and peaks.
    Level(loop, decibels);
    return Quantise(loop);
}

} // namespace vexa
