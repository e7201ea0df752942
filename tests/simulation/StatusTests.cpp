/*
 * Drives a StatusManager by hand: tests apply effects, step updates one call at a time and read
 * back health, shields and the list of running effects. The fixture starts at 200 health.
 * Immediate effects change health at once, while continuous ones stay listed until they run out or
 * are stripped. Lifetimes given in seconds are counted in updates, 25 to the second.
 */
#include "simulation/status/GlobalStatusCollection.h"
#include "simulation/status/StatusManager.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum ImmediateAction;

constexpr ContinuousEffect Shield(StatusId::ShieldCrystal, 5, Permanent,
                                  ModifierEffect::Add(ModifierType::Shield, F64(1)));
constexpr ContinuousEffect Regeneration(StatusId::FionaHeal, 3, F64(20),
                                        UpdateEffectData{StatusUpdateType::Heal, F64(1), 25});

// The factor picks the id: 1.1 gives the buff YurraBoost, one half the debuff DissonanceWeaken.
constexpr ContinuousEffect Power(int maxStacks, std::optional<F64> seconds, F64 factor = F64::Ratio10(11)) {
    return {factor > 1 ? StatusId::YurraBoost : StatusId::DissonanceWeaken, maxStacks, seconds,
            ModifierEffect::Multiply(ModifierType::Power, factor)};
}

class Status : public testing::Test {
protected:
    Status() { _status.InitializeHealth(200); }

    // The cap ends the loop when a permanent effect never clears; the result is then 1000.
    int UpdatesUntilClear() {
        int updates = 0;
        for (; !_status.StatusEffects().empty() && updates < 1000; ++updates) _status.UpdateStatus();
        return updates;
    }

    GlobalStatusCollection _global;
    // Must stay below _global, from which it is built: members are initialized in the order of
    // their declaration.
    StatusManager _status{_global};
};

TEST_F(Status, HitsMeetShieldsThenHealth) {
    // Rows run in order on one manager. Piercing 2.5 rounds up to 3 and passes the shields; 2.4
    // rounds down to 2. One shield absorbs one hit of whatever size. The half takes 100, half of
    // the full 200 and not of the 195 left. Healing stops at 200 and cannot raise zero health.
    const struct {
        ImmediateEffect effect;
        int applied, health, shields;
    } hits[] = {
        {{Heal, F64(10)}, 0, 200, 2},
        {{PiercingDamage, F64::Ratio10(25)}, 3, 197, 2},
        {{Damage, F64(100)}, 0, 197, 1},
        {{Damage_Percentage, F64(1)}, 0, 197, 0},
        {{Damage, F64::Ratio10(24)}, 2, 195, 0},
        {{Damage_Percentage, F64::Half}, 100, 95, 0},
        {{Heal_Percentage, F64(1)}, 105, 200, 0},
        {{Damage, F64(999)}, 200, 0, 0},
        {{Heal, F64(10)}, 0, 0, 0},
    };
    _status.ApplyEffect(Shield);
    _status.ApplyEffect(Shield);
    F64 announced;
    // Subscribed after the shields are on, because std::get throws for an effect that is not
    // immediate.
    const Subscription watching = _status.StatusAdded.Subscribe(
        [&](const StatusEffect& effect) { announced = std::get<ImmediateEffect>(effect).Magnitude; });

    for (const auto& [effect, applied, health, shields] : hits) {
        _status.ApplyEffect(effect);
        EXPECT_EQ(announced, F64(applied));
        EXPECT_EQ(_status.CurrentHealthPoints(), health);
        EXPECT_EQ(_status.ShieldCount(), shields);
    }
}

TEST_F(Status, FactorsRoundOneByOneUpToTheStackLimit) {
    for (int stack = 0; stack < 3; ++stack) _status.ApplyEffect(Power(2, Permanent));
    // The third stack is refused. The factors are multiplied first, 1.1 * 1.1 rounding down to raw
    // 5,196,910,426, and then scaled by 100; starting from 100 would round differently.
    EXPECT_EQ(_status.CalculateModifiedStat(ModifierType::Power, F64(100)).Raw, 519'691'042'600);
    EXPECT_EQ(_status.CalculateModifiedStat(ModifierType::Speed, F64(100)), F64(100));
}

TEST_F(Status, LifetimesRoundDownAndOnlyARenewingEffectIsRenewed) {
    // A fifth of a second falls just short of 5 updates in fixed point, so it lasts 4, and 3
    // remain after the first. The renewing half second, 12.5 cut to 12, starts again in full.
    const struct {
        int maxStacks;
        F64 seconds;
        int updatesLeft;
    } cases[] = {{1, F64::Ratio(1, 5), 3}, {Renewing, F64::Half, 12}, {1, F64::Ratio(1, 100), 1}};
    for (const auto& [maxStacks, seconds, updatesLeft] : cases) {
        _status.ApplyEffect(Power(maxStacks, seconds));
        _status.UpdateStatus();
        _status.ApplyEffect(Power(maxStacks, seconds));
        EXPECT_EQ(_status.StatusEffects().size(), 1u);
        // Also empties the manager for the next case, which uses the same id.
        EXPECT_EQ(UpdatesUntilClear(), updatesLeft);
    }
}

TEST_F(Status, APeriodicHealStartsAtOnce) {
    _status.ApplyEffect(ImmediateEffect::Damage(F64(100)));
    _status.ApplyEffect(Regeneration);
    _status.UpdateStatus();
    EXPECT_EQ(_status.CurrentHealthPoints(), 101);
    // 20 seconds are 500 updates, one already spent. Healing at updates 1, 26 and so on to 476
    // makes 20 heals, hence 120.
    EXPECT_EQ(UpdatesUntilClear(), 499);
    EXPECT_EQ(_status.CurrentHealthPoints(), 120);
}

TEST_F(Status, AllButTheHealIsHandedDownAndOnlyBuffsAreStripped) {
    for (const auto& effect : {Regeneration, Shield, Power(1, Permanent), Power(1, Permanent, F64::Half)})
        _status.ApplyEffect(effect);
    StatusManager child(_global);
    child.CopyContinuousStatusEffects(_status);
    EXPECT_EQ(child.StatusEffects().size(), 3u);
    EXPECT_EQ(child.StatusEffects().front().Id, StatusId::ShieldCrystal);

    _status.RemoveAllBuffs();
    ASSERT_EQ(_status.StatusEffects().size(), 1u);
    EXPECT_EQ(_status.StatusEffects().front().Id, StatusId::DissonanceWeaken);
}

} // namespace

} // namespace vexa
