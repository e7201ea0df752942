/*
 * Makes up a match from a single random engine: the constructor draws the set-up, and QueueInputs
 * then draws both sides' moves for each tick. Since every choice takes from the same engine,
 * adding, dropping or reordering a draw changes everything drawn after it. The same holds for
 * calling QueueInputs more or less than once a tick.
 */
#include "tools/vexa-match/RandomMatch.h"

#include "shared/records/UC.h"
#include "simulation/teams/ActiveTeamManager.h"

namespace vexa {
namespace {

constexpr int MatchSeconds = 240;
constexpr TimelineEvent DoubleElixir{TimelineEventType::ElixirUp_2x, F64(2), 180};
constexpr TimelineEvent SpeedUp{TimelineEventType::SpeedUp, F64::Ratio(5, 4), 60};
constexpr int MatchesPerSpeedUp = 8;
constexpr int TicksPerTap = 20;
constexpr int DrawnSteps = 1000;

} // namespace

RandomMatch::RandomMatch(uint64_t seed) : _random(seed) {
    _args.Seconds = MatchSeconds;
    _args.Seed = static_cast<int>(_random());
    _args.BotTeam = DrawTeam();
    _args.TopTeam = DrawTeam();
    if (Draw(MatchesPerSpeedUp) == 0) _args.TimelineEvents.push_back(SpeedUp);
    _args.TimelineEvents.push_back(DoubleElixir);
}

TeamSetup RandomMatch::DrawTeam() {
    std::vector<EIT> cards;
    for (int card = 1; card <= C::TotalUnitCount; ++card) cards.push_back(static_cast<EIT>(card));

    TeamSetup team;
    for (TeamMemberEntry& member : team.Members) {
        // The card is erased once drawn, so a team has no duplicates.
        const auto card = cards.begin() + Draw(static_cast<int>(cards.size()));
        member.EntityItemType = *card;
        // Levels run from 0 to one below MaxLevel.
        member.Level = static_cast<uint8_t>(Draw(UC::MaxLevel));
        cards.erase(card);
    }
    return team;
}

void RandomMatch::QueueInputs(IBotSimulationPanel& panel) {
    for (const GameSide side : {GameSide::BOTTOM, GameSide::TOP}) {
        QueueSummon(panel, side);
        QueueTap(panel, side);
    }
}

void RandomMatch::QueueSummon(IBotSimulationPanel& panel, GameSide side) {
    std::optional<int>& plan = _plans[static_cast<size_t>(side)];
    // The plan is kept from tick to tick until its card is played, so a side saves up for a dear
    // card instead of always playing a cheap one.
    if (!plan) plan = Draw(C::TeamMemberCount);

    const ActiveTeam& team = panel.ActiveTeamManager().GetActiveTeam(side);
    const EntityRep& card = *team.TryGetEntityRep(*plan);
    if (card.IsReady(team.ElixirAmount())) {
        // One step more than for the angle, so that the full amplitude can be drawn; a full turn
        // would only repeat angle zero.
        const F64 amplitude = F64::Ratio(Draw(DrawnSteps + 1), DrawnSteps);
        const F64 angle = F64::Pi2 * F64::Ratio(Draw(DrawnSteps), DrawnSteps);
        panel.AddInputToProcess(
            GameInput::EntitySummonInput(side, *plan, amplitude, F64Vec2::FromAngleToVector(angle)));
        plan.reset();
    } else if (card.IsActive()) {
        // A card that is already active gives up its plan, and another slot is drawn on the next
        // tick.
        plan.reset();
    }
}

/// On any slot, so most taps are turned down, as a careless player's would be.
void RandomMatch::QueueTap(IBotSimulationPanel& panel, GameSide side) {
    if (Draw(TicksPerTap) == 0) panel.AddInputToProcess(GameInput::EntityTapInput(side, Draw(C::TeamMemberCount)));
}

} // namespace vexa
