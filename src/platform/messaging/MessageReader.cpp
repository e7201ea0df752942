/*
 * Unpacks fields in the bit order in which `Message` packed them; a read past the end leaves the
 * position where it was and makes later reads yield zero.
 */
#include "platform/messaging/MessageReader.h"

#include <algorithm>

namespace vexa {

uint64_t MessageReader::GetBits(int count) {
    Require(static_cast<size_t>(count) <= UnreadBits());
    if (!_isSound) return 0;

    uint64_t value = 0;
    for (int done = 0; done < count;) {
        const int skipped = static_cast<int>(_position % 8);
        const int taken = std::min(count - done, 8 - skipped);
        const uint64_t bits = (_bytes[_position / 8] >> skipped) & ((1u << taken) - 1);
        value |= bits << done;

        done += taken;
        _position += static_cast<size_t>(taken);
    }
    return value;
}

std::string MessageReader::GetString() {
    const size_t length = GetUShort();
    // The length comes from the message itself, so it is checked before a string of that size is
    // allocated.
    Require(length * 8 <= UnreadBits());
    if (!_isSound) return {};

    std::string text(length, '\0');
    for (char& byte : text) byte = static_cast<char>(GetByte());
    return text;
}

} // namespace vexa
