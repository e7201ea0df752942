/*
 * Keeps settings in a map in memory and mirrors them to one JSON file. The constructor loads the
 * file; from then on reads come from the map, and a changed value rewrites the whole file. An
 * empty `_file` means that the store lives in memory alone, which is also how it goes on when an
 * unreadable file cannot be copied aside.
 */
#include "platform/storage/SettingsStore.h"

#include "core/GameLog.h"
#include "core/JsonNesting.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vexa {

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    try {
        if (std::filesystem::exists(*_file)) Load();
    } catch (const std::exception& error) {
        // A load that failed midway must not leave some of its values behind.
        _values.clear();
        KeepUnreadable(error.what());
    }
}

void SettingsStore::KeepUnreadable(const std::string& why) {
    // The defaults will be written over it, so what the player had set is kept for them to look at first.
    try {
        const auto copy = KeepCopyBeside(*_file, ReadWholeFile(*_file), "damaged");
        GameLog::Warning("Ignoring the stored settings: {}; they are kept as {}", why, copy.string());
    } catch (const std::exception& error) {
        GameLog::Error("Ignoring the stored settings: {}; they cannot be kept ({}), so no setting is saved in this run",
                       why, error.what());
        // Without a path `Set` skips `Save`, so the file that could not be copied is not
        // overwritten.
        _file.reset();
    }
}

template <class T>
std::optional<T> SettingsStore::Get(const std::string& key) const {
    const auto entry = _values.find(key);
    // A value of the other type counts as missing: `GetInt` on a key that holds a text returns
    // nothing.
    if (entry == _values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

std::optional<int> SettingsStore::GetInt(const std::string& key) const {
    return Get<int>(key);
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

std::optional<std::string> SettingsStore::GetString(const std::string& key) const {
    return Get<std::string>(key);
}

void SettingsStore::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void SettingsStore::Set(const std::string& key, Value value) {
    // An unchanged value costs no write. The comparison covers the type too, so the integer 1 and
    // the text "1" differ.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value) return;
    // The map changes before the save, so a failed write still leaves the new value readable.
    _values[key] = std::move(value);

    try {
        if (_file) Save();
    } catch (const std::exception& error) {
        GameLog::Error("The settings were not saved: {}", error.what());
    }
}

void SettingsStore::Load() {
    const std::string text = ReadWholeFile(*_file);
    // Tested on the raw text, before the parser builds anything from it.
    if (!JsonNestsWithinLimit(text)) {
        throw std::invalid_argument(fmt::format("they nest more than {} levels deep", MaxJsonNesting));
    }
    // Throws if the top level is not an object, which the constructor handles like any other
    // unreadable file.
    const auto stored = nlohmann::json::parse(text).get<nlohmann::json::object_t>();
    for (const auto& [key, value] : stored) {
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

void SettingsStore::Save() const {
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&](const auto& held) { stored[key] = held; }, value);
    }
    // Invalid UTF-8 in a text is replaced; the default handler would throw, and one bad value
    // would then block the saving of all settings.
    WriteFileAtomically(*_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace vexa
