#pragma once

#include "core/Event.h"

#include <cstdint>
#include <string>

namespace vexa {

class GameSimulation;

/// A fingerprint of both sides' elixir and of every entity's activity, position, health and status effects.
uint64_t TickDigest(const GameSimulation& simulation);

/// Folds a value into a digest; the order counts.
uint64_t FoldDigest(uint64_t digest, uint64_t value);

/// Sixteen hexadecimal digits.
std::string DigestToString(uint64_t digest);

/// Follows a match and folds every tick's digest into one. Two matches that differ in any tick differ here.
class MatchDigest {
public:
    explicit MatchDigest(GameSimulation& simulation);
    MatchDigest(const MatchDigest&) = delete;
    MatchDigest& operator=(const MatchDigest&) = delete;

    uint64_t Value() const { return _value; }
    std::string ToString() const { return DigestToString(_value); }

private:
    uint64_t _value = 0;
    Subscription _tickEnded;
};

} // namespace vexa
