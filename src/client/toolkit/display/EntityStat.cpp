/*
 * Turns a card's stats into the caption, text and colour for its stats screen. Numbers arrive as
 * fixed point, are kept as floats and are written out for a level only on request, while a speed
 * is reduced at once to an index into a list of words. `EntityStat` forwards each call to
 * whichever kind it holds, so both kinds must offer the same three methods.
 */
#include "client/toolkit/display/EntityStat.h"

#include "client/toolkit/helpers/F64Extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

// In the order of `NumberStatType`, whose value is the index: `Heal` is 6 and reads "HEALTH
// BOOST". A new type needs its caption at the same place.
constexpr std::string_view Captions[] = {
    "HEALTH",        "POWER",       "POWER BOOST", "POWER NERF",    "SPEED BOOST",  "SPEED NERF",
    "HEALTH BOOST",  "ITEM DAMAGE", "AREA DAMAGE", "SHIELD",        "MINION COUNT", "HIT COUNT",
    "POISON DAMAGE", "COOLDOWN",    "BOOST DELAY", "STANDING TIME", "STUN TIME",
};

constexpr std::string_view SpeedWords[] = {"No Speed", "Very Slow", "Slow", "Normal", "Fast", "Very Fast"};
constexpr int FastestBucket = std::ssize(SpeedWords) - 1;
constexpr float SpeedPerBucket = 2;

/// At most one decimal, with halves rounded away from zero.
std::string Written(float value, std::string_view plusSign = "") {
    const long tenths = std::lround(value * 10);
    // The sign is taken from the rounded tenths: -0.5 has a whole part of 0, which would lose the
    // minus, and -0.04 becomes a plain "0".
    const std::string_view sign = tenths < 0 ? "-" : tenths > 0 ? plusSign : "";
    const auto [whole, decimal] = std::div(std::abs(tenths), 10L);
    return decimal == 0 ? fmt::format("{}{}", sign, whole) : fmt::format("{}{}.{}", sign, whole, decimal);
}

} // namespace

NumberStat::NumberStat(NumberStatType type, F64 magnitude, StatValueType valueType)
    : Type(type), Magnitude(ToFloat(magnitude)), ValueType(valueType) {}

NumberStat::NumberStat(NumberStatType type, F64 magnitude, F64 perLevel, StatValueType valueType)
    : Type(type), Magnitude(ToFloat(magnitude)), Magnitude_LevelMod(ToFloat(perLevel)), ValueType(valueType) {}

std::string_view NumberStat::StatName() const {
    const auto index = static_cast<size_t>(Type);
    return index < std::size(Captions) ? Captions[index] : "";
}

std::string NumberStat::StatValue(int level, bool canLevelUp) const {
    // `Magnitude` is the value at level 0: 10 with 1.5 per level gives "13" at level 2, then a
    // green "+1.5". The unit is added after that, outside the markup.
    std::string text = Written(Magnitude + Magnitude_LevelMod.value_or(0) * static_cast<float>(level));
    if (Magnitude_LevelMod && canLevelUp)
        text += fmt::format("<color=\"green\">{}</color>", Written(*Magnitude_LevelMod, "+"));

    if (ValueType == StatValueType::Seconds) return text + 's';
    return ValueType == StatValueType::Multi ? 'x' + text : text;
}

Color NumberStat::CaptionColor() const {
    switch (Type) {
    case NumberStatType::Health: return {0.25f, 0.87f, 0.25f};
    case NumberStatType::Power: return {0.89f, 0.22f, 0.34f};
    case NumberStatType::PowerBoost: return {0.51f, 0.07f, 0.19f};
    default: return Color::White();
    }
}

// A speed of 7 gives ceil(3.5) - 1 = 3, "Normal". A speed of 0 gives -1, which the clamp lifts to
// "No Speed"; anything above 12 stays "Very Fast".
SpeedStat::SpeedStat(F64 speed)
    : _bucket(std::clamp(static_cast<int>(std::ceil(ToFloat(speed) / SpeedPerBucket)) - 1, 0, FastestBucket)) {}

std::string SpeedStat::StatValue(int, bool) const {
    return std::string(SpeedWords[_bucket]);
}

std::string_view EntityStat::StatName() const {
    return std::visit([](const auto& stat) { return stat.StatName(); }, Kind);
}

std::string EntityStat::StatValue(int level, bool canLevelUp) const {
    return std::visit([&](const auto& stat) { return stat.StatValue(level, canLevelUp); }, Kind);
}

Color EntityStat::CaptionColor() const {
    return std::visit([](const auto& stat) { return stat.CaptionColor(); }, Kind);
}

} // namespace vexa
