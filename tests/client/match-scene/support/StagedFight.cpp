/*
 * Sets up a match without opponents' moves and puts entities straight into its simulation, past
 * the hand and its elixir. Both constructors leave the intro behind and let two more seconds pass,
 * so entities appear on a field that is ready to be looked at. Launch, Place and Crowd then add
 * entities, and VisualOf leads from an entity to what is drawn for it.
 */
#include "tests/client/match-scene/support/StagedFight.h"

#include "client/match-scene/visuals/EntityVisualCarrier.h"
#include "tests/client/match-scene/support/RecordedMatch.h"

namespace vexa {

// A recorded match supplies the teams and the viewer's side. Its ticks and events are cleared so
// that nothing happens unless a test makes it happen.
StagedFight::StagedFight(GameSide viewer, EngineSettings settings) : MatchSceneDriver(std::move(settings)) {
    MatchReplayEntry replay = RecordedMatch::Play(1, viewer).Replay;
    replay.GameTicks.clear();
    replay.TimelineEvents.clear();
    Start(GameSceneInitializationArgs::Replay(replay));
    FinishIntro();
    Run(2);
}

// The team has to be set before Start, which takes it into the match.
StagedFight::StagedFight(const std::vector<EIT>& team) {
    SetTeam(team);
    Start();
    FinishIntro();
    Run(2);
}

GameEntity& StagedFight::Launch(EIT card, GameSide side, F64Vec2 direction) {
    return Simulation().EntityManager().ActivateEntityFromNexus(
        EntityTypeUnion::FromEntityItemType(card),
        {.Side = side, .Amplitude = F64::One, .Direction = direction.Normalized()});
}

GameEntity& StagedFight::Place(EntityTypeUnion kind, GameSide side, F64Vec2 position, F64Vec2 direction) {
    return Simulation().EntityManager().ActivateEntity(
        kind, {.Side = side, .Position = position, .Amplitude = F64::One, .Direction = direction.Normalized()});
}

// The top side gets the opposite direction, so {-5, 4} is answered by {5, -4} and the volleys
// mirror each other through the centre. The eight volleys take two seconds.
void StagedFight::Crowd() {
    using enum EIT;
    const struct {
        EIT bottom;
        EIT top;
        F64Vec2 direction;
    } volleys[] = {
        {b_BigMage, b_TwinCannon, {-5, 4}},         {b_BananaFarm, b_BigMage, {5, 4}}, {t_Ospo, t_Bayu, {-5, 6}},
        {m_PaintSpitter, m_RipeBanana, {5, 7}},     {c_Heal, c_Power, {-2, 1}},        {t_Jade, t_Ivan, {-1, 2}},
        {m_BananaTrooper, m_BananaTrooper, {2, 5}}, {t_Yurra, t_Duke, {-1, 3}}};

    for (const auto& [bottom, top, direction] : volleys) {
        Launch(bottom, GameSide::BOTTOM, direction);
        Launch(top, GameSide::TOP, -direction);
        Run(0.25);
    }
}

// Counts only the children that are carriers, and relies on their order matching the entity ids:
// id 2 belongs to the third carrier. The index must not move for other children, hence its place
// behind the &&.
Node& StagedFight::VisualOf(const GameEntity& entity) {
    int index = 0;
    for (const auto& child : Find("Visuals").Children()) {
        if (child->Get<EntityVisualCarrier>() && index++ == entity.EntityGId) return *child;
    }
    throw std::runtime_error("The entity has no visual");
}

} // namespace vexa
