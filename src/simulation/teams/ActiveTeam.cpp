/*
 * Holds a side's cards and pays for their launches out of elixir that refills over time. Launching
 * takes two steps: TryActivateEntity pays, and the card counts as active only once
 * EntityRep::Activate is called with the entity. An ordinary team gets its cards in the
 * constructor, a proxy team can get them later through SetEntity.
 */
#include "simulation/teams/ActiveTeam.h"

#include "core/GameLog.h"

namespace vexa {
namespace {

bool IsSlot(int index) {
    return index >= 0 && index < C::TeamMemberCount;
}

} // namespace

ActiveTeam::ActiveTeam(const TeamSetup& setup) : IsProxyTeam(setup.IsProxy) {
    for (size_t slot = 0; slot < _entityReps.size(); ++slot) {
        if (!setup.Members[slot].IsNull()) _entityReps[slot].emplace(setup.Members[slot], IsProxyTeam);
    }
}

EntityRep* ActiveTeam::TryGetEntityRep(int index) {
    // The range is checked before the array is touched. The pointer stays good as long as the team
    // does, since cards are built in place and never replaced.
    return IsSlot(index) && _entityReps[index] ? &*_entityReps[index] : nullptr;
}

const EntityRep* ActiveTeam::TryGetEntityRep(int index) const {
    return IsSlot(index) && _entityReps[index] ? &*_entityReps[index] : nullptr;
}

std::optional<SlottedRep> ActiveTeam::GameEntityIsReferenced(const GameEntity& entity) {
    for (int index = 0; index < C::TeamMemberCount; ++index) {
        EntityRep* rep = TryGetEntityRep(index);
        if (rep && rep->Entity() == &entity) return SlottedRep{rep, index};
    }
    return std::nullopt;
}

std::vector<SlottedRep> ActiveTeam::NonActiveReps() {
    std::vector<SlottedRep> reps;
    for (int index = 0; index < C::TeamMemberCount; ++index) {
        EntityRep* rep = TryGetEntityRep(index);
        if (rep && !rep->IsActive()) reps.push_back({rep, index});
    }
    return reps;
}

bool ActiveTeam::TryActivateEntity(int index) {
    const EntityRep* rep = TryGetEntityRep(index);
    if (!rep || !rep->IsReady(_elixirAmount)) return false;

    // A proxy card is ready whatever it costs, so this can go below zero: 2 - 5 leaves -3, which
    // the next UpdateElixir lifts back to 0.
    _elixirAmount -= rep->ElixirCost;
    ElixirUsed.Raise(rep->ElixirCost);
    return true;
}

void ActiveTeam::UpdateElixir(F64 deltaTime) {
    // From 6 at the start, a third per second reaches the cap of 10 after about 12 seconds.
    _elixirAmount = F64::Clamp(_elixirAmount + deltaTime * ElixirFillRate, F64(0), MaxElixirAmount);
    ElixirUpdated.Raise(_elixirAmount);
    for (auto& rep : _entityReps) {
        if (rep) rep->UpdateElixirAmount(_elixirAmount);
    }
}

void ActiveTeam::SetEntity(int index, EIT eit, int level, int skin) {
    if (!IsProxyTeam) {
        GameLog::Error("Cannot set entity item type of a non proxy team. Returning");
        return;
    }
    if (eit == EIT::Null) {
        GameLog::Error("Send entity is of type Null. No sent information should be Null. Returning");
        return;
    }

    // Unlike TryGetEntityRep, this throws for a slot that does not exist; a negative index turns
    // into a huge one. Level and skin must fit into 0 to 255.
    auto& rep = _entityReps.at(static_cast<size_t>(index));
    if (!rep) rep.emplace(TeamMemberEntry{eit, static_cast<uint8_t>(level), static_cast<uint8_t>(skin)}, true);
}

} // namespace vexa
