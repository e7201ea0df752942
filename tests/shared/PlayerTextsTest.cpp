/*
 * Covers two small text formats, the metadata stored beside a leaderboard score and the session
 * ticket, including how each treats text that does not fit.
 */
#include "shared/player/SessionTicket.h"
#include "shared/player/StatMetadataSerializer.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using namespace StatMetadataSerializer;
using enum ProfilePictureId;

TEST(StatMetadata, EachBoardReadsOnlyItsOwnForm) {
    const StatMetadata error{Diamond_Default, "player_error", 0, 0};
    // Three parts make a trophies text and four a minutes text, so neither board accepts the
    // other's. A picture number out of range, 15 or -1, only falls back to Diamond_Default,
    // whereas a bad number or a wrong count of parts turns the whole result into the error record.
    const struct {
        std::string text;
        StatMetadata trophies, minutes;
    } cases[] = {
        {R"(14\Zed\7)", {Ivan_Default, "Zed", 7}, error},
        {R"(15\\7)", {Diamond_Default, "", 7}, error},
        {R"(-1\Zed\7\90)", error, {Diamond_Default, "Zed", 7, 90}},
        {SerializeTrophiesMetadata(Yurra_Default, "Ann", 12), {Yurra_Default, "Ann", 12}, error},
        {SerializeMinutesMetadata(Yurra_Default, "Ann", 12, -20), error, {Yurra_Default, "Ann", 12, -20}},
        {R"(1\Zed\7x)", error, error},
        {R"(1\Zed\7\9\9)", error, error},
        {"", error, error},
    };
    for (const auto& [text, trophies, minutes] : cases) {
        EXPECT_EQ(DeserializeTrophiesMetadata(text), trophies) << text;
        EXPECT_EQ(DeserializeMinutesMetadata(text), minutes) << text;
    }
}

TEST(SessionTicket, NamesItsAccountFirstAndItsEntityThird) {
    const auto [playFabId, entityId] = ParseSessionTicket("A-B-C-D-E");
    EXPECT_EQ(playFabId, "A");
    EXPECT_EQ(entityId, "C");
    // Both wanted parts are present here, yet a ticket with too few parts is refused as a whole.
    EXPECT_THROW(ParseSessionTicket("A-B-C"), std::invalid_argument);
}

} // namespace
} // namespace vexa
