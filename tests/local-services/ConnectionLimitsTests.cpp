/*
 * Fills the limits from one address and then from many, keeping each admitted place in a shared
 * list so that it goes on counting until the list is cleared.
 */
#include "local-services/https/ConnectionLimits.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <vector>

namespace vexa::services {
namespace {

using Limits = ConnectionLimits;

TEST(ConnectionLimits, HoldEachAddressToItsShareUntilItsPlacesAreGivenUp) {
    Limits limits;
    std::vector<Limits::Place> places;
    const auto admitAll = [&](const std::string& address, bool shakesHands) {
        size_t count = 0;
        // The bound lets one place more than MaxOpen through, so a missing limit shows as a wrong
        // count instead of an endless loop.
        for (; count <= Limits::MaxOpen; ++count) {
            auto place = limits.TryAdmit(address);
            if (!place) break;
            if (shakesHands) place->EndHandshake();
            places.push_back(std::move(*place));
        }
        return count;
    };

    EXPECT_EQ(admitAll("127.0.0.2", false), Limits::MaxHandshakingPerAddress);
    EXPECT_EQ(admitAll("127.0.0.2", true), 0U);
    for (Limits::Place& place : places) place.EndHandshake();
    // Places past their handshake still count as open, so only the rest of the address's share is
    // left.
    EXPECT_EQ(admitAll("127.0.0.2", true), Limits::MaxOpenPerAddress - Limits::MaxHandshakingPerAddress);
    EXPECT_EQ(admitAll("127.0.0.3", false), Limits::MaxHandshakingPerAddress);

    places.clear();
    EXPECT_EQ(admitAll("127.0.0.2", true), Limits::MaxOpenPerAddress);
    size_t total = places.size();
    for (int host = 1; host <= 100; ++host) total += admitAll(fmt::format("127.1.0.{}", host), true);
    EXPECT_EQ(total, Limits::MaxOpen);
}

} // namespace
} // namespace vexa::services
