#pragma once

#include <cstdint>

namespace vexa {

/// Chance for looks, sounds and seeds; no running match draws from it. The same seed gives the same rolls.
class Dice {
public:
    explicit Dice(uint64_t seed) : _state(seed) {}

    /// From 0 up to, but not including, 1.
    float Fraction() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

    float Between(float low, float high) { return low + (high - low) * Fraction(); }

    /// From `first` to `last`, both included.
    int Roll(int first, int last) { return first + static_cast<int>(Next() % static_cast<uint64_t>(last - first + 1)); }

private:
    uint64_t Next() {
        uint64_t z = _state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    uint64_t _state;
};

} // namespace vexa
