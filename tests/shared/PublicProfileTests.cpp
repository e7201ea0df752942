/*
 * Covers what other players get to see of a profile, and the texts it is drawn from. Leaderboard
 * metadata must parse only in the form of its own board, a snapshot is assembled from a stored
 * public object and statistics with defaults for whatever is absent, and a session ticket yields
 * the two ids of its player.
 */
#include "shared/envelope/Envelope.h"
#include "shared/player/EntityProfileBody.h"
#include "shared/player/PlayerObjects.h"
#include "shared/player/SessionTicket.h"
#include "shared/player/StatMetadataSerializer.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using namespace StatMetadataSerializer;
using enum ProfilePictureId;

TEST(StatMetadata, EachBoardReadsOnlyItsOwnForm) {
    const StatMetadata error{Diamond_Default, "player_error", 0, 0};
    // Every text is given to both parsers. At most one of them may accept it, and the other must
    // return the error record instead of throwing.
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

TEST(ProfileSnapshot, ComesFromThePublicObjectOrFromDefaults) {
    const Team team{{EIT::t_Ark, 1}};
    // The first team is empty and TeamIndex is 1, so a snapshot that ignored the index would show
    // no cards.
    const PlayerObject0 object{.ProfilePictureId = Ark_Default, .Teams = {Team{}, team}, .TeamIndex = 1};
    // Scores arrive as text, and the first entry, "90", becomes the trophies. A statistic without
    // entries, such as total_wins here, leaves its field at the default.
    const auto known = ResultToSnapshot({"bob", "Bob", {{"object_0", FlatSerialize(object)}}},
                                        {{"trophies", {{"90", "1"}}}, {"total_wins", {}}});
    EXPECT_EQ(known, (PlayerProfileSnapshot{
                         "bob", "Bob", Ark_Default, 90, {team.TeamMembers.begin(), team.TeamMembers.end()}}));

    // With neither object nor statistics the snapshot still shows a full profile, so callers need
    // no special case for new players.
    const auto bare = ResultToSnapshot({"cy", "Cy"}, {});
    EXPECT_EQ(Team(bare.TeamMembers), C::DefaultTeam());
    EXPECT_EQ(bare.FavoriteEntityItem, EIT::t_Yurra);
}

TEST(SessionTicket, NamesItsAccountFirstAndItsEntityThird) {
    const auto [playFabId, entityId] = ParseSessionTicket("A-B-C-D-E");
    EXPECT_EQ(playFabId, "A");
    EXPECT_EQ(entityId, "C");
    // Cutting the ticket off after the third part is an error, although both ids could be read
    // from it.
    EXPECT_THROW(ParseSessionTicket("A-B-C"), std::invalid_argument);
}

} // namespace
} // namespace vexa
