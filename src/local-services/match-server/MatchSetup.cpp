/*
 * Turns a formed session into what a match starts from: the simulation's arguments, a seat for
 * each ticket and, against the AI opponent, that opponent's key. The opponents are settled first,
 * then the seeds are drawn, and the seats are filled last, since each repeats the simulation's
 * seed to its player.
 */
#include "local-services/match-server/MatchSetup.h"

#include "bot/TeamCreator.h"

namespace vexa::services {
namespace {

// The team is drawn from the hidden chances, not from the seed that players are told. The opponent
// shows the player's own trophy count, and a default portrait if its first team member has none.
PlayerDataChunk BotToMeet(const PlayerDataChunk& player, Luck& luck) {
    auto [team, cards] =
        TeamCreator::CreateOpposingTeam(player.Team, player.PartialEntityItemInstanceList, luck.NextSeed());
    const auto portrait = TryConvertEntityItemIdToProfilePictureId(team.TeamMembers.front().EntityItemType);
    return {.DisplayName = std::string(MatchSetup::BotName),
            .Trophies = player.Trophies,
            .ProfilePictureId = portrait.value_or(ProfilePictureId::Diamond_Default),
            .PartialEntityItemInstanceList = std::move(cards),
            .Team = team};
}

TeamSetup TeamOf(const PlayerDataChunk& player) {
    return TeamSetup::FromTeam(player.Team, player.PartialEntityItemInstanceList);
}

/// A client applies the announced loss as it stands, so it is here that trophies are kept from going below none.
StatDeltaInfo TrophyStakes(StatDeltaInfo stakes, int trophies) {
    // Losses are negative, so the larger value is the smaller loss: with 12 trophies a loss of -30
    // becomes -12, and with none it becomes 0.
    stakes.LossDelta = std::max(stakes.LossDelta, -trophies);
    return stakes;
}

} // namespace

MatchSetup MatchSetup::For(const GameSessionInfo& session, const MatchRules& rules, Chances& chances) {
    const bool isAgainstBot = session.PlayerDataChunks.size() < 2;
    // A session without players throws here, before any chance is drawn.
    const PlayerDataChunk& bottom = session.PlayerDataChunks.at(0);
    const PlayerDataChunk top = isAgainstBot ? BotToMeet(bottom, chances.Hidden) : session.PlayerDataChunks[1];

    MatchSetup setup{{rules.Seconds, chances.Shown.NextSeed(), TeamOf(bottom), TeamOf(top), rules.TimelineEvents}};
    // A player sees where the AI opponent aims; a seed of one word would let them try every one until it fits.
    if (isAgainstBot) setup.BotSeed = chances.Hidden.NextKey();

    // Seats follow the tickets, so the AI opponent, which has none, gets no seat. Any entity id
    // but the first player's lands on top.
    for (const auto& [entityId, ticketId] : session.EntityTicketIds) {
        const GameSide side = entityId == bottom.EntityId ? GameSide::BOTTOM : GameSide::TOP;
        const PlayerDataChunk& player = IsBottom(side) ? bottom : top;
        const PlayerDataChunk& enemy = IsBottom(side) ? top : bottom;
        setup.Seats.push_back({entityId, ticketId,
                               MatchInfo{.Seconds = rules.Seconds,
                                         .RandomSeed = setup.Simulation.Seed,
                                         .TimelineEvents = rules.TimelineEvents,
                                         .Side = side,
                                         .PlayerTeam = player.Team,
                                         .EnemyDisplayName = enemy.DisplayName,
                                         .EnemyTrophyCount = enemy.Trophies,
                                         .EnemyProfilePictureId = enemy.ProfilePictureId,
                                         .TrophyDeltaInfo = TrophyStakes(rules.Trophies, player.Trophies),
                                         .PassDeltaInfo = rules.PassPoints,
                                         .CoinDeltaInfo = rules.Coins}});
    }
    return setup;
}

} // namespace vexa::services
