/*
 * Packs fields into a byte vector; the wider ones come down to `AddBits`, which fills the last
 * byte before it opens another.
 */
#include "platform/messaging/Message.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vexa {

Message& Message::AddBits(uint64_t value, int count) {
    while (count > 0) {
        const int used = static_cast<int>(_bitCount % 8);
        const int taken = std::min(count, 8 - used);
        if (used == 0) _bytes.push_back(0);
        // With 3 bits used and 8 to add, the 5 lowest land in bits 3 to 7 and the other 3 start
        // the next byte.
        _bytes.back() |= static_cast<uint8_t>((value & ((1u << taken) - 1)) << used);

        value >>= taken;
        count -= taken;
        _bitCount += static_cast<size_t>(taken);
    }
    return *this;
}

Message& Message::AddString(std::string_view text) {
    if (text.size() > std::numeric_limits<uint16_t>::max()) throw std::length_error("A message's text is too long");
    AddUShort(static_cast<uint16_t>(text.size()));
    return AddBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

Message& Message::AddBytes(std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) AddByte(byte);
    return *this;
}

} // namespace vexa
