/*
 * Reads a match from JSON and checks it on the way, throwing BadMatchFile at the first thing that
 * is wrong. Small readers each fetch one member and check its type and range, and all of them go
 * through Member, so a missing key is reported by name. Keys that are not asked for are ignored.
 */
#include "tools/vexa-match/MatchFile.h"

#include "simulation/TickRate.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace vexa {
namespace {

using Json = nlohmann::json;

const Json& Member(const Json& object, const char* key) {
    if (!object.is_object()) throw BadMatchFile(fmt::format("expected an object with \"{}\"", key));
    if (!object.contains(key)) throw BadMatchFile(fmt::format("\"{}\" is missing", key));
    // On a const object this operator must not be given a missing key, hence the check above.
    return object[key];
}

const Json& List(const Json& object, const char* key) {
    const Json& list = Member(object, key);
    if (!list.is_array()) throw BadMatchFile(fmt::format("\"{}\" must be a list", key));
    return list;
}

template <class Integer>
Integer WholeNumber(const Json& object, const char* key, Integer low = std::numeric_limits<Integer>::min(),
                    Integer high = std::numeric_limits<Integer>::max()) {
    const Json& value = Member(object, key);
    // Compared as a double, before the conversion that could wrap: a level of 256 is refused
    // rather than turned into 0. The integers of up to 32 bits read here are exact as doubles.
    if (!value.is_number_integer() || value.get<double>() < low || value.get<double>() > high) {
        throw BadMatchFile(fmt::format("\"{}\" must be a whole number from {} to {}", key, low, high));
    }
    return value.get<Integer>();
}

F64 FixedNumber(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    if (!value.is_number() || std::abs(value.get<double>()) > INT32_MAX) {
        throw BadMatchFile(fmt::format("\"{}\" must be a number that fits 32 bits", key));
    }
    // The raw value has 32 fractional bits, so 1.5 becomes 6442450944. The limit above keeps the
    // scaled value within 64 bits.
    return F64::FromRaw(static_cast<int64_t>(std::ldexp(value.get<double>(), 32)));
}

template <class Enum>
Enum Named(const Json& object, const char* key, Enum last) {
    const Json& name = Member(object, key);
    // Relies on the enum's values running from 0 to `last` without gaps; a value added after
    // `last` would not be found. A member that is not a string matches no name and ends in the
    // error.
    for (int value = 0; value <= static_cast<int>(last); ++value) {
        if (name == ToString(static_cast<Enum>(value))) return static_cast<Enum>(value);
    }
    throw BadMatchFile(fmt::format("unknown {} {}", key, name.is_primitive() ? name.dump() : name.type_name()));
}

TeamSetup ReadTeam(const Json& file, const char* key) {
    std::vector<TeamMemberEntry> members;
    for (const Json& member : List(file, key)) {
        members.push_back({Named(member, "card", LastCard), WholeNumber<uint8_t>(member, "level")});
    }
    // Only too many cards are refused here; a shorter list is passed on.
    if (members.size() > C::TeamMemberCount) {
        throw BadMatchFile(fmt::format("\"{}\" has more than {} cards", key, C::TeamMemberCount));
    }
    return TeamSetup::FromEntries(members);
}

Json Parse(std::istream& text) {
    try {
        return Json::parse(text);
    } catch (const std::exception& error) {
        throw BadMatchFile(fmt::format("not readable as JSON: {}", error.what()));
    }
}

} // namespace

MatchFile MatchFile::Read(std::istream& text) {
    const Json file = Parse(text);

    MatchFile match;
    match.Args.Seed = WholeNumber<int>(file, "seed");
    match.Args.Seconds = WholeNumber<int>(file, "seconds", 0, MaxPossibleSeconds);
    match.Args.BotTeam = ReadTeam(file, "bottom");
    match.Args.TopTeam = ReadTeam(file, "top");

    // Timeline and inputs may be left out, but if present they must be lists.
    if (file.contains("timeline")) {
        for (const Json& event : List(file, "timeline")) {
            match.Args.TimelineEvents.push_back({Named(event, "type", TimelineEventType::ElixirUp_2x),
                                                 FixedNumber(event, "magnitude"), WholeNumber<int>(event, "at", 0)});
        }
    }
    if (file.contains("inputs")) {
        for (const Json& input : List(file, "inputs")) {
            const int tick = WholeNumber<int>(input, "tick", 0);
            // Inputs for the same tick keep their order in the file.
            match.InputsByTick[tick].emplace_back(WholeNumber<uint32_t>(input, "packed"));
        }
    }
    return match;
}

} // namespace vexa
