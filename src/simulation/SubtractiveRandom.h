#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vexa {

/// The seeded generator of a match (Knuth's subtractive method). Every peer draws the same numbers from a seed.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    /// At least 0 and below 2^31 - 1.
    int32_t Next();

private:
    static constexpr size_t Length = 55;

    /// Counted from 1.
    std::array<int32_t, Length + 1> _state{};
    size_t _first = 0;
    size_t _second = 21;
};

} // namespace vexa
