#pragma once

#include "platform/messaging/Message.h"

#include <optional>
#include <string>

namespace vexa {

/// Reads a message's fields in order. Reading past the end yields zeros and spoils the reader, so a caller reads
/// everything and asks once, with `Checked`, whether the result may be used.
class MessageReader {
public:
    explicit MessageReader(const Message& message) : _bytes(message.Bytes()), _bitCount(message.BitCount()) {}
    explicit MessageReader(Message&&) = delete;

    bool GetBool() { return GetBits(1) != 0; }
    uint8_t GetByte() { return static_cast<uint8_t>(GetBits(8)); }
    uint16_t GetUShort() { return static_cast<uint16_t>(GetBits(16)); }
    int32_t GetInt() { return static_cast<int32_t>(GetUInt()); }
    uint32_t GetUInt() { return static_cast<uint32_t>(GetBits(32)); }
    int64_t GetLong() { return static_cast<int64_t>(GetBits(64)); }
    uint64_t GetBits(int count);
    std::string GetString();

    /// A received message counts its up to seven padding bits too.
    size_t UnreadBits() const { return _bitCount - _position; }

    /// Spoils the reader unless `condition` holds of what was read.
    void Require(bool condition) { _isSound = _isSound && condition; }

    bool IsSound() const { return _isSound; }

    template <class T>
    std::optional<T> Checked(T value) const {
        return _isSound ? std::optional<T>(std::move(value)) : std::nullopt;
    }

private:
    std::span<const uint8_t> _bytes;
    size_t _bitCount;
    size_t _position = 0;
    bool _isSound = true;
};

} // namespace vexa
