/*
 * Adds repeats and reverberation to a finished signal, both built on FeedBack, which works in
 * place and never lengthens the signal. The callers therefore append silence first, to give the
 * tail room to ring out.
 */
#include "tools/bake-assets/sound/Echoes.h"

#include "tools/bake-assets/sound/SoundFilter.h"

#include <stdexcept>

namespace vexa {
namespace {

constexpr double Inaudible = 0.001;
constexpr double RoomSeconds = 1.1;
constexpr double RoomLowestFrequency = 250;
constexpr double RoomHighestFrequency = 4500;

// Unrelated lengths, so that the reflections never fall into a rhythm or a pitch.
constexpr double WallDelays[] = {0.0233, 0.0277, 0.0319, 0.0367, 0.0409, 0.0461, 0.0521, 0.0587};
constexpr double ScatterDelays[] = {0.0113, 0.0047, 0.0019};
constexpr double Scatter = 0.6;

void FeedBack(Signal& signal, size_t delay, double gain) {
    // Running forwards, it reads samples that already hold earlier repeats, so each repeat spawns
    // the next.
    for (size_t i = delay; i < signal.size(); ++i) signal[i] += gain * signal[i - delay];
}

/// An all-pass filter: it smears a sound in time and leaves its colour alone.
void Smear(Signal& signal, size_t delay) {
    FeedBack(signal, delay, Scatter);
    // Runs backwards so that the earlier sample is still the one FeedBack left. A single 1 comes
    // out as -0.6, then 0.64 and 0.384 at one and two delays.
    for (size_t i = signal.size(); i-- > 0;) signal[i] = (i >= delay ? signal[i - delay] : 0) - Scatter * signal[i];
}

} // namespace

void AddEcho(Signal& signal, double delay, double feedback) {
    if (delay <= 0 || feedback <= 0 || feedback >= 1) throw std::runtime_error("an echo must come later and die away");
    // Room for as many repeats as it takes to fall below Inaudible: a feedback of 0.5 needs 10, so
    // a delay of 0.25 s adds 2.5 s.
    signal.resize(signal.size() + SamplesIn(delay * std::ceil(std::log(Inaudible) / std::log(feedback))));
    FeedBack(signal, SamplesIn(delay), feedback);
}

void AddRoom(Signal& signal, double amount) {
    Signal scattered = signal;
    scattered.resize(signal.size() + SamplesIn(RoomSeconds));
    SoundFilter(SoundFilter::Pass::High).Apply(scattered, RoomLowestFrequency);
    SoundFilter(SoundFilter::Pass::Low).Apply(scattered, RoomHighestFrequency);
    for (double delay : ScatterDelays) Smear(scattered, SamplesIn(delay));

    for (double delay : WallDelays) {
        Signal reflections = scattered;
        // The gain makes each wall fade to 0.001 after RoomSeconds whatever its delay: about 0.86
        // for the shortest and 0.69 for the longest.
        FeedBack(reflections, SamplesIn(delay), std::pow(Inaudible, delay / RoomSeconds));
        MixInto(signal, reflections, SamplesIn(delay), amount / std::size(WallDelays) * 2);
    }
}

} // namespace vexa
