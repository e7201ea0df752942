#pragma once

#include "simulation/GameSide.h"
#include "simulation/fixed/F64Vec2.h"

#include <cstdint>

namespace vexa {

enum class GameInputType { EntitySummon = 0, EntityTap = 1 };

/// One action of a player, packed into 32 bits. It is only ever read out of those bits, so the device that made it
/// sees the same quantised amplitude and direction as every other peer.
class GameInput {
public:
    static constexpr int GameInputTypeBits = 2;
    static constexpr int SideBits = 2;
    static constexpr int MemberIndexBits = 4;
    static constexpr int AmplitudeBits = 6;
    static constexpr int DirectionBits = 9;
    static constexpr int EntityTapBits = GameInputTypeBits + SideBits + MemberIndexBits;
    static constexpr int EntitySummonBits = EntityTapBits + AmplitudeBits + DirectionBits;
    static constexpr int AmplitudeMaxValue = (1 << AmplitudeBits) - 1;
    static constexpr int DirectionMaxValue = (1 << DirectionBits) - 1;

    explicit constexpr GameInput(uint32_t compressedInput) : _compressedInput(compressedInput) {}

    /// The amplitude is clamped to 0..1; of the direction only the angle counts.
    static GameInput EntitySummonInput(GameSide side, int memberIndex, F64 amplitude, F64Vec2 direction);
    static GameInput EntityTapInput(GameSide side, int memberIndex);

    uint32_t CompressedInput() const { return _compressedInput; }
    /// Corrupt bits can give a type, a side or a slot that does not exist.
    GameInputType Type() const;
    GameSide Side() const;
    int MemberIndex() const;
    F64 Amplitude() const;
    /// A unit vector for a summon, else zero.
    F64Vec2 Direction() const;
    int BitLength() const;

    bool operator==(const GameInput&) const = default;

private:
    int Field(int shift, int bitCount) const;

    uint32_t _compressedInput;
};

} // namespace vexa
