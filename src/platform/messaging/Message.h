#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vexa {

enum class MessageSendMode : uint8_t {
    Unreliable, ///< May be lost, but never arrives twice.
    Reliable,   ///< Arrives once, in the order sent.
};

/// Fields packed bit by bit, least significant first, with nothing between them; `MessageReader` unpacks them.
class Message {
public:
    /// A bare message, for the data of a connection request, a rejection or a kick.
    Message() = default;

    Message(MessageSendMode sendMode, uint16_t id) : _sendMode(sendMode), _id(id) {}

    Message& AddBool(bool value) { return AddBits(value, 1); }
    Message& AddByte(uint8_t value) { return AddBits(value, 8); }
    Message& AddUShort(uint16_t value) { return AddBits(value, 16); }
    Message& AddInt(int32_t value) { return AddUInt(static_cast<uint32_t>(value)); }
    Message& AddUInt(uint32_t value) { return AddBits(value, 32); }
    Message& AddLong(int64_t value) { return AddBits(static_cast<uint64_t>(value), 64); }

    /// The `count` low bits of `value`.
    Message& AddBits(uint64_t value, int count);

    /// A 16-bit byte count and the bytes. Throws `std::length_error` for a longer text.
    Message& AddString(std::string_view text);

    /// Whole bytes without a count.
    Message& AddBytes(std::span<const uint8_t> bytes);

    MessageSendMode SendMode() const { return _sendMode; }
    uint16_t Id() const { return _id; }
    size_t BitCount() const { return _bitCount; }

    /// The fields, padded with zero bits to a whole byte.
    std::span<const uint8_t> Bytes() const { return _bytes; }

private:
    MessageSendMode _sendMode = MessageSendMode::Reliable;
    uint16_t _id = 0;
    size_t _bitCount = 0;
    std::vector<uint8_t> _bytes;
};

} // namespace vexa
