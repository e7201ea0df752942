/*
 * Converts records to JSON text and back by recursing over their types at compile time. ToJson
 * hands a record to Write and FromJson parses the text and hands it to Read; each picks one branch
 * for the type at hand and calls itself for nested values. Both get a record's keys from
 * JsonFields through ForEachField. Reading throws on the first value that does not fit, so no
 * half-read record is returned.
 */
#include "shared/functions/FunctionJson.h"

#include "core/JsonNesting.h"
#include "shared/DateTimeExtensions.h"
#include "shared/RecordChecks.h"
#include "shared/functions/JsonFields.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace vexa {
namespace {

using Json = nlohmann::json;
using TeamSlots = decltype(Team::TeamMembers);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// Derivation is enough, so a class built on a vector counts too. The slots of a team are a type of
// their own and need naming. A std::string has a value_type but matches neither, so it stays text.
template <class T>
concept List = std::derived_from<T, std::vector<typename T::value_type>> || std::same_as<T, TeamSlots>;

// A record counts as an object only once it has a JsonFields specialisation.
template <class T>
concept Object = requires { JsonFields<T>::List; };

/// Calls `visit(key, field)` for each of a record's fields.
template <class Record>
void ForEachField(Record& record, auto visit) {
    using Plain = std::remove_const_t<Record>;
    // The comma fold visits the fields one after another, in the order they are listed.
    const auto visitAll = [&](auto... fields) { (visit(fields.Key, record.*fields.Pointer), ...); };

    // Results also carry the error fields of their base, which go first. The second condition
    // keeps the base, when converted alone, from being visited twice.
    if constexpr (std::derived_from<Plain, FunctionResultBase> && !std::same_as<Plain, FunctionResultBase>) {
        std::apply(visitAll, JsonFields<FunctionResultBase>::List);
    }
    std::apply(visitAll, JsonFields<Plain>::List);
}

template <class T>
Json Write(const T& value) {
    if constexpr (Optional<T>) {
        // An empty optional becomes null; its key is still written.
        return value ? Write(*value) : Json();
    } else if constexpr (List<T>) {
        // Some list types tell an absent list from an empty one. Absent is written as null, empty
        // as [].
        if constexpr (requires { value.IsAbsent(); }) {
            if (value.IsAbsent()) {
                return {};
            }
        }
        Json array = Json::array();
        for (const auto& item : value) {
            array.push_back(Write(item));
        }
        return array;
    } else if constexpr (Object<T>) {
        Json object = Json::object();
        ForEachField(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    } else if constexpr (std::same_as<T, std::chrono::sys_seconds>) {
        return ToIso8601(value);
    } else {
        // Numbers, texts and booleans convert directly, and nlohmann::json turns an enumeration
        // into its underlying number.
        return value;
    }
}

void Expect(bool isSo, const char* what) {
    if (!isSo) {
        throw RecordError(std::string("Expected ") + what);
    }
}

template <std::integral T>
T ReadInteger(const Json& json) {
    Expect(json.is_number_integer(), "an integer");
    // The check must come before the conversion, which would otherwise narrow silently. The parser
    // stores non-negative numbers as unsigned, so each sign is compared in its own 64-bit type:
    // 4294967295 is refused for an int32_t field, and -1 for a uint32_t one.
    Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>()),
           "an integer that fits its field");
    return json.get<T>();
}

// Declared ahead because ReadList and ReadObject call Read, which calls them in turn.
template <class T>
T Read(const Json& json);

template <class Item>
std::vector<Item> ReadList(const Json& json) {
    Expect(json.is_array(), "a list");
    std::vector<Item> items;
    for (const Json& item : json) {
        items.push_back(Read<Item>(item));
    }
    return items;
}

template <class Record>
Record ReadObject(const Json& json) {
    Expect(json.is_object(), "an object");
    Record record;
    ForEachField(record, [&]<class Field>(const char* key, Field& field) {
        // Looks up only the listed keys, which is why unknown ones go unnoticed. A missing or null
        // value keeps what the record's own initialiser gave the field.
        if (const auto found = json.find(key); found != json.end() && !found->is_null()) {
            field = Read<Field>(*found);
        } else if constexpr (List<Field>) {
            // Lists are the exception: they are reset to their type's own default, whatever the
            // record's initialiser had put there.
            field = Field();
        }
    });
    return record;
}

template <class T>
T Read(const Json& json) {
    if constexpr (Optional<T>) {
        return Read<typename T::value_type>(json);
    } else if constexpr (std::same_as<T, TeamSlots>) {
        // Must come before the general list branch, which the slots would match as well. The
        // members read pass through the constructor of Team instead of filling the slots directly.
        return Team(ReadList<TeamMember>(json)).TeamMembers;
    } else if constexpr (List<T>) {
        return ReadList<typename T::value_type>(json);
    } else if constexpr (std::same_as<T, TeamMember>) {
        // A null in a list of members stands for an empty slot. The general object branch below
        // would refuse it, so this one has to come first.
        return json.is_null() ? TeamMember::EmptyMember() : Checked(ReadObject<T>(json));
    } else if constexpr (Object<T>) {
        return Checked(ReadObject<T>(json));
    } else if constexpr (std::same_as<T, std::chrono::sys_seconds>) {
        const auto time = ParseIso8601(Read<std::string>(json));
        Expect(time.has_value(), "a date and time");
        return *time;
    } else if constexpr (std::same_as<T, std::string>) {
        Expect(json.is_string(), "a text");
        return json.get<std::string>();
    } else if constexpr (std::same_as<T, bool>) {
        // Tested before the integers because bool is an integral type too; a 1 is not accepted as
        // true.
        Expect(json.is_boolean(), "true or false");
        return json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // The number must first fit the underlying type, then pass Checked as a member. For
        // ManageFriendType, stored in a uint8_t, 300 already fails the first step.
        return Checked(static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json)));
    } else {
        return ReadInteger<T>(json);
    }
}

} // namespace

template <class Record>
std::string ToJson(const Record& record) {
    // A name may hold any bytes; those that are not UTF-8 must not stop a save.
    constexpr int Compact = -1;
    return Write(record).dump(Compact, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
Record FromJson(std::string_view text) {
    // Tested on the raw text, before the parser builds anything from it.
    Expect(JsonNestsWithinLimit(text), "JSON that is not nested so deeply");
    // With exceptions off, malformed text yields a discarded value instead of a parser exception.
    // That value is not an object, so ReadObject throws the usual RecordError.
    return Read<Record>(Json::parse(text, nullptr, false));
}

// The template bodies exist only in this source file, so a record that other files convert needs a
// line below, or linking fails. Records nested in it are instantiated along with it.
#define JSON_RECORD(Record)                                                                                            \
    template std::string ToJson(const Record&);                                                                        \
    template Record FromJson<Record>(std::string_view)

JSON_RECORD(FunctionResultBase);
JSON_RECORD(InventoryActionResultPiece);
JSON_RECORD(GetDataRequest);
JSON_RECORD(GetDataResult);
JSON_RECORD(SaveDataRequest);
JSON_RECORD(SaveDataResult);
JSON_RECORD(RunInventoryActionsRequest);
JSON_RECORD(RunInventoryActionsResult);
JSON_RECORD(GetTitleFilesDataRequest);
JSON_RECORD(GetTitleFilesDataResult);
JSON_RECORD(ManageFriendsRequest);
JSON_RECORD(ManageFriendsResult);
JSON_RECORD(GetProfileSnapshotsRequest);
JSON_RECORD(GetProfileSnapshotsResult);
JSON_RECORD(InitialCreateTicketRequest);
JSON_RECORD(InitialCreateTicketResult);

} // namespace vexa
