/*
 * Turns clock time into fixed ticks and carries a match from its start to one result.
 * UpdateSimulation saves up the time that has passed and calls IncrementSimulation once for each
 * whole tick; a subclass supplies that tick's inputs to ProcessGameTick. There the inputs act
 * first, then entities, teams and timeline advance, and this order is part of the outcome. Only
 * accepted inputs enter the recorded history, and the first call of Complete settles the match.
 */
#include "simulation/GameSimulation.h"

#include "core/GameLog.h"
#include "simulation/entities/ITappable.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr int LongestExpectedTickCount = 60'000;

/// The card that an input addresses, as the log describes it. No text is made unless the log is read.
struct AddressedCard {
    EIT Card;
    GameInput Input;
};

} // namespace

} // namespace vexa

// The specialization has to stand in a namespace that encloses fmt, so vexa is closed above it and
// reopened below.
template <>
struct fmt::formatter<vexa::AddressedCard> : fmt::formatter<std::string_view> {
    auto format(const vexa::AddressedCard& addressed, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "EIT: {0}, Side: {1}, MemberIndex: {2}", ToString(addressed.Card),
                              ToString(addressed.Input.Side()), addressed.Input.MemberIndex());
    }
};

namespace vexa {
namespace {

bool TryTap(GameInput input, const EntityRep& rep) {
    if (!rep.IsActive()) {
        GameLog::Error("Tried to tap entity when EntityRep is not referencing a GameEntity. Continuing");
        return false;
    }
    auto* tappable = dynamic_cast<ITappable*>(rep.Entity());
    if (!tappable) {
        GameLog::Error("Tried to tap a non-tappable GameEntity. Continuing.");
        return false;
    }

    const AddressedCard card{rep.EntityItemType, input};
    if (!tappable->TryTap()) {
        GameLog::Error("Failed to tap entity with {0}", card);
        return false;
    }
    GameLog::Info("Successfully tapped entity with {0}", card);
    return true;
}

} // namespace

// Members are built in the header's order, and three of them receive this object while it is
// unfinished: their constructors must not use members declared after them.
GameSimulation::GameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock)
    : _clock(clock),
      _durationInSeconds(args.Seconds),
      _randomSeed(args.Seed),
      _random(args.Seed),
      _targetBodies(*this),
      _entities(*this),
      _teams(args.BotTeam, args.TopTeam),
      _timeline(*this, args.TimelineEvents) {
    // At 25 ticks a second the limit is 2400 seconds. A longer match is only warned about and
    // still runs.
    if (args.Seconds > LongestExpectedTickCount / GameTicksPerSecond) {
        GameLog::Warning("GameDurationInGameTicks exceeds 60000");
    }
}

void GameSimulation::StartSimulation() {
    if (_isStarted) {
        GameLog::Warning("GameSimulation is already started. Returning");
        return;
    }
    _isStarted = true;
    _entities.Initialize([this](const GameEntity& nexus) {
        Complete(IsBottom(nexus.Side()) ? CompletedState::TopWin : CompletedState::BottomWin);
    });
    // Read last, so that the first update counts from here and not from the clock's default time
    // point.
    _previousUpdate = _clock.Now();
}

void GameSimulation::UpdateSimulation(bool isPaused) {
    if (!_isStarted || IsCompleted()) return;

    const Clock::TimePoint now = _clock.Now();
    // The mark moves even while paused, so a pause is not made up for later.
    const Clock::Duration passed = now - std::exchange(_previousUpdate, now);
    if (isPaused) return;

    _unsimulatedTime += passed;
    // After 100 ms two ticks run and 20 ms stay for the next update.
    while (_unsimulatedTime >= TickLength) {
        _unsimulatedTime -= TickLength;
        IncrementSimulation();
    }
}

void GameSimulation::ProcessGameTick(std::span<const GameInput> inputs) {
    if (!_isStarted || IsCompleted()) return;

    ++_lastSimulatedGameTickIndex;
    ProcessInputs(inputs);
    _entities.Update();
    _teams.Update();
    _timeElapsed += DeltaTime;
    _timeline.UpdateCheck(_timeElapsed);

    const F64 duration(_durationInSeconds);
    TimeLeftUpdated.Raise(duration - _timeElapsed);
    // 25 ticks add up to just under a second, so a one-second match ends on its 26th tick, with
    // the time left slightly below zero.
    if (_timeElapsed >= duration) Complete(CompletedState::TieGame);
}

void GameSimulation::ProcessInputs(std::span<const GameInput> inputs) {
    GameTick tick{.GameTickIndex = _lastSimulatedGameTickIndex};
    for (const GameInput input : inputs) {
        if (TryApply(input)) tick.Inputs.push_back(input);
    }
    if (!tick.IsEmpty()) _nonEmptyGameTicks.push_back(std::move(tick));
}

bool GameSimulation::TryApply(GameInput input) {
    // An enum can hold numbers other than its named values, so such a side is turned away before
    // it picks a team.
    if (!IsBottom(input.Side()) && !IsTop(input.Side())) return false;

    ActiveTeam& team = _teams.GetActiveTeam(input.Side());
    EntityRep* rep = team.TryGetEntityRep(input.MemberIndex());
    if (!rep) return false;

    if (input.Type() == GameInputType::EntitySummon) return TrySummon(input, team, *rep);
    if (input.Type() == GameInputType::EntityTap) return TryTap(input, *rep);
    // A type that we don't know does nothing, but is recorded.
    return true;
}

bool GameSimulation::TrySummon(GameInput input, ActiveTeam& team, EntityRep& rep) {
    if (rep.IsActive()) {
        GameLog::Error("Tried to summon entity when EntityRep is already referencing a GameEntity. Continuing.");
        return false;
    }

    const AddressedCard card{rep.EntityItemType, input};
    if (!team.TryActivateEntity(input.MemberIndex())) {
        GameLog::Error("Failed to activate entity with {0}", card);
        return false;
    }
    GameLog::Info("Successfully activated entity with {0}", card);

    const Activation launch{.Level = rep.Level,
                            .Skin = rep.Skin,
                            .Side = input.Side(),
                            .Amplitude = input.Amplitude(),
                            .Direction = input.Direction()};
    rep.Activate(_entities.ActivateEntityFromNexus(EntityTypeUnion::FromEntityItemType(rep.EntityItemType), launch));
    return true;
}

void GameSimulation::Complete(CompletedState state) {
    // A nexus that falls in the final tick beats the tie, because the tie is declared later in
    // that tick and finds a result.
    if (IsCompleted()) return;
    _result = state;
    GameSimulationCompleted.Raise({state});
}

} // namespace vexa
