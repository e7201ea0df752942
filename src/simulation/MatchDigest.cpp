/*
 * Condenses the state of a match into one number, so that two runs can be compared tick by tick.
 * TickDigest folds elixir, entities and their effects in a fixed order, and MatchDigest chains
 * these digests whenever a tick reports its time left. Raw fixed-point values are folded, so even
 * the smallest difference counts.
 */
#include "simulation/MatchDigest.h"

#include "simulation/GameSimulation.h"

#include <fmt/format.h>

namespace vexa {
namespace {

template <class... Values>
void Fold(uint64_t& digest, Values... values) {
    ((digest = FoldDigest(digest, static_cast<uint64_t>(values))), ...);
}

// The structured bindings stop compiling when a field is added, so none can be left out by accident.
void FoldDetail(uint64_t& digest, const ModifierEffect& effect) {
    const auto& [type, operation, magnitude] = effect;
    Fold(digest, type, operation, magnitude.Raw);
}

void FoldDetail(uint64_t& digest, const UpdateEffectData& effect) {
    const auto& [type, magnitude, period, countdown] = effect;
    Fold(digest, type, magnitude.Raw, period, countdown);
}

void FoldDetail(uint64_t& digest, const FionaCakeEffect& effect) {
    const auto& [level] = effect;
    Fold(digest, level);
}

void FoldEffects(uint64_t& digest, std::span<const ContinuousEffect> effects) {
    // The count goes first, to mark where one entity's effects end and the next entity's data
    // begin.
    Fold(digest, effects.size());
    for (const auto& [id, maxStacks, lifetime, currentLifetime, detail] : effects) {
        // An effect without a lifetime folds as -1, which the cast turns into 64 set bits.
        Fold(digest, id, maxStacks, lifetime.value_or(-1), currentLifetime);
        std::visit([&digest](const auto& alternative) { FoldDetail(digest, alternative); }, detail);
    }
}

} // namespace

uint64_t TickDigest(const GameSimulation& simulation) {
    uint64_t digest = 0;
    for (const GameSide side : {GameSide::BOTTOM, GameSide::TOP}) {
        Fold(digest, simulation.ActiveTeamManager().GetActiveTeam(side).ElixirAmount().Raw);
    }
    for (const auto& entity : simulation.EntityManager().Entities()) {
        Fold(digest, entity->IsActive());
        // What an inactive entity still holds from its last life must not affect the digest.
        if (!entity->IsActive()) continue;

        const auto [type, id] = entity->EntityTypeUnion;
        Fold(digest, type, id, entity->Side(), entity->Position().X.Raw, entity->Position().Y.Raw,
             entity->Status.CurrentHealthPoints());
        FoldEffects(digest, entity->Status.StatusEffects());
    }
    return digest;
}

uint64_t FoldDigest(uint64_t digest, uint64_t value) {
    constexpr uint64_t GoldenRatio = 0x9E37'79B9'7F4A'7C15;
    // Adding 1 keeps a zero folded into a zero digest from leaving it at zero.
    const uint64_t mixed = ((digest ^ value) + 1) * GoldenRatio;
    // The shift binds tighter than the xor: the high half is mixed into the low half, which the
    // multiplication alone never does.
    return mixed ^ mixed >> 32;
}

std::string DigestToString(uint64_t digest) {
    return fmt::format("{:016x}", digest);
}

MatchDigest::MatchDigest(GameSimulation& simulation)
    : _tickEnded(simulation.TimeLeftUpdated.Subscribe(
          [this, &simulation](F64) { _value = FoldDigest(_value, TickDigest(simulation)); })) {}

} // namespace vexa
