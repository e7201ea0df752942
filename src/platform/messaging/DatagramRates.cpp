#include "platform/messaging/DatagramRates.h"

#include <algorithm>
#include <span>

namespace vexa {

DatagramRates::Count& DatagramRates::Find(uint32_t address, uint32_t now) {
    // Each address may sit in one of a few places, so that looking it up costs the same however many send.
    uint64_t mixed = (address ^ _key) * 0x9E37'79B9'7F4A'7C15ULL;
    mixed ^= mixed >> 29;
    const std::span<Count, Ways> places(&_counts[mixed % (Remembered / Ways) * Ways], Ways);

    // The place with the fewest datagrams in its current second gives way: forgetting it lets through no more than
    // it has sent, and a crowd of addresses that send a few each cannot push out one that sends many. Times are
    // ENet's milliseconds, which wrap after 49 days, so only differences are compared.
    const auto isCurrent = [now](const Count& place) { return now - place.SecondStartedAt < SecondMilliseconds; };
    auto found = std::ranges::find_if(
        places, [address](const Count& place) { return place.IsUsed && place.Address == address; });
    if (found == places.end()) {
        found = std::ranges::min_element(places, {}, [&](const Count& place) {
            return place.IsUsed ? (isCurrent(place) ? int64_t{place.Datagrams} : 0) : -1;
        });
    }
    if (found->Address != address || !found->IsUsed || !isCurrent(*found))
        *found = {.Address = address, .SecondStartedAt = now, .IsUsed = true};
    return *found;
}

} // namespace vexa
