/*
 * Fills a table of 55 numbers from the seed, then draws by subtracting one entry from another and
 * storing the result in its place. Each draw therefore changes the table, and the order of steps
 * fixes the sequence.
 */
#include "simulation/SubtractiveRandom.h"

#include <cstdlib>

namespace vexa {
namespace {

constexpr int32_t Modulus = INT32_MAX;
constexpr int32_t SeedBase = 161'803'398;
constexpr int ShuffleRounds = 4;

/// Large seeds make this overflow, and the wrapped value is part of the sequence.
int32_t WrappingDifference(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value) {
    return value < 0 ? value + Modulus : value;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The absolute value of INT32_MIN does not fit an int32_t. Seeds 5 and -5 give the same
    // sequence.
    int32_t previous = SeedBase - (seed == INT32_MIN ? Modulus : std::abs(seed));
    int32_t current = 1;
    _state[Length] = previous;
    for (size_t i = 1; i < Length; ++i) {
        // 21 and 55 share no factor, so slots 21, 42, 8 and so on reach each of 1 to 54 once.
        const size_t slot = 21 * i % Length;
        _state[slot] = current;
        current = Lifted(WrappingDifference(previous, current));
        previous = _state[slot];
    }

    for (int round = 0; round < ShuffleRounds; ++round) {
        for (size_t i = 1; i <= Length; ++i) {
            _state[i] = Lifted(WrappingDifference(_state[i], _state[1 + (i + 30) % Length]));
        }
    }
}

int32_t SubtractiveRandom::Next() {
    // Wraps from 55 to 1, never to the unused slot 0.
    _first = _first % Length + 1;
    _second = _second % Length + 1;
    const int32_t difference = WrappingDifference(_state[_first], _state[_second]);
    _state[_first] = difference == Modulus ? Modulus - 1 : Lifted(difference);
    return _state[_first];
}

} // namespace vexa
