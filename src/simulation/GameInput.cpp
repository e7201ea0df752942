/*
 * Packs a player's action into 32 bits and reads it back. The factories shift each value to its
 * place above the type. The accessors other than `Type` go through `Field`, which learns from the
 * type, by way of `BitLength`, whether the field exists.
 */
#include "simulation/GameInput.h"

namespace vexa {
namespace {

// From the lowest bit: type 0-1, side 2-3, member index 4-7, amplitude 8-13, direction 14-22.
constexpr int SideShift = GameInput::GameInputTypeBits;
constexpr int MemberIndexShift = SideShift + GameInput::SideBits;
constexpr int AmplitudeShift = MemberIndexShift + GameInput::MemberIndexBits;
constexpr int DirectionShift = AmplitudeShift + GameInput::AmplitudeBits;

constexpr F64 AmplitudeRange = F64(GameInput::AmplitudeMaxValue);
constexpr F64 DirectionRange = F64(GameInput::DirectionMaxValue);

// Nothing is masked here, so `memberIndex` must lie in 0..15 or it would spill into the amplitude.
uint32_t PackHeader(GameInputType type, GameSide side, int memberIndex) {
    return static_cast<uint32_t>(type) | static_cast<uint32_t>(side) << SideShift |
           static_cast<uint32_t>(memberIndex) << MemberIndexShift;
}

} // namespace

GameInput GameInput::EntitySummonInput(GameSide side, int memberIndex, F64 amplitude, F64Vec2 direction) {
    F64 angle = F64::Atan2(direction.Y, direction.X);
    // Negative angles move up a full turn, as the code is unsigned.
    if (angle < F64(0)) angle += F64::Pi2;

    const auto amplitudeCode = static_cast<uint32_t>(F64::RoundToInt(F64::Clamp01(amplitude) * AmplitudeRange));
    // A quarter turn gives 0.25 * 511 = 127.75, stored as 128. Codes 0 and 511 mean the same
    // direction, a full turn apart.
    const auto directionCode = static_cast<uint32_t>(F64::RoundToInt(angle / F64::Pi2 * DirectionRange));
    return GameInput(PackHeader(GameInputType::EntitySummon, side, memberIndex) | amplitudeCode << AmplitudeShift |
                     directionCode << DirectionShift);
}

GameInput GameInput::EntityTapInput(GameSide side, int memberIndex) {
    return GameInput(PackHeader(GameInputType::EntityTap, side, memberIndex));
}

GameInputType GameInput::Type() const {
    // Read without `Field`, which needs the type itself and would recurse without end.
    return static_cast<GameInputType>(_compressedInput & ((1u << GameInputTypeBits) - 1));
}

GameSide GameInput::Side() const {
    return static_cast<GameSide>(Field(SideShift, SideBits));
}

int GameInput::MemberIndex() const {
    return Field(MemberIndexShift, MemberIndexBits);
}

F64 GameInput::Amplitude() const {
    return F64(Field(AmplitudeShift, AmplitudeBits)) / AmplitudeRange;
}

F64Vec2 GameInput::Direction() const {
    if (Type() != GameInputType::EntitySummon) return {};
    return F64Vec2::FromAngleToVector(F64(Field(DirectionShift, DirectionBits)) / DirectionRange * F64::Pi2);
}

int GameInput::BitLength() const {
    if (Type() == GameInputType::EntitySummon) return EntitySummonBits;
    return Type() == GameInputType::EntityTap ? EntityTapBits : 0;
}

/// A field that this type of input does not have reads as zero.
int GameInput::Field(int shift, int bitCount) const {
    // A tap is 8 bits long, just where the amplitude starts, so stray higher bits are ignored.
    if (shift >= BitLength()) return 0;
    return static_cast<int>(_compressedInput >> shift & ((1u << bitCount) - 1));
}

} // namespace vexa
