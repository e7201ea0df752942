#pragma once

#include "platform/engine/scene/Color.h"
#include "simulation/fixed/F64.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vexa {

enum class NumberStatType {
    Health,
    Power,
    PowerBoost,
    PowerNerf,
    SpeedBoost,
    SpeedNerf,
    Heal,
    ItemPower,
    AreaDamage,
    Shield,
    MinionCount,
    HitCount,
    PoisonDamage,
    Cooldown,
    TimeUntilBoost,
    StandingDuration,
    StunDuration,
};

/// How a number is written: "6", "x6" or "6s".
enum class StatValueType { Flat, Multi, Seconds };

/// A stat that is shown as a number, and may grow with the card's level.
struct NumberStat {
    NumberStat(NumberStatType type, F64 magnitude, StatValueType valueType = StatValueType::Flat);
    NumberStat(NumberStatType type, F64 magnitude, F64 perLevel, StatValueType valueType = StatValueType::Flat);

    std::string_view StatName() const;
    std::string StatValue(int level, bool canLevelUp) const;
    Color CaptionColor() const;

    NumberStatType Type;
    float Magnitude;
    std::optional<float> Magnitude_LevelMod;
    StatValueType ValueType;
};

/// A speed, which is shown as a word.
class SpeedStat {
public:
    explicit SpeedStat(F64 speed);

    std::string_view StatName() const { return "SPEED"; }
    std::string StatValue(int level, bool canLevelUp) const;
    Color CaptionColor() const { return Color::Hex(0x21a9f7); }

private:
    int _bucket;
};

/// One line of a card's stats screen.
struct EntityStat {
    EntityStat(NumberStat stat) : Kind(stat) {}
    EntityStat(SpeedStat stat) : Kind(stat) {}

    std::string_view StatName() const;

    /// With `canLevelUp`, what the next level adds follows in green; the label must allow markup.
    std::string StatValue(int level, bool canLevelUp) const;
    Color CaptionColor() const;

    std::variant<NumberStat, SpeedStat> Kind;
};

} // namespace vexa
