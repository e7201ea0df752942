#pragma once

#include <random>

namespace vexa {

enum class Waveform { Sine, Triangle, Saw, Square, Noise, Crackle };

/// One source of raw sound between -1 and 1. The same seed gives the same noise on every machine.
class Oscillator {
public:
    Oscillator(Waveform waveform, unsigned seed) : _waveform(waveform), _seed(seed), _random(seed) {}

    /// `shift` moves the phase of this sample alone, in cycles. For a crackle, `frequency` is pops per second.
    double Next(double frequency, double shift);

    void RestartNoise() { _random.seed(_seed); }

private:
    double Random();

    Waveform _waveform;
    unsigned _seed;
    std::mt19937 _random;
    double _phase = 0;
    double _pop = 0;
};

} // namespace vexa
