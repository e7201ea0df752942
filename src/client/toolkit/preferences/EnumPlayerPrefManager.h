#pragma once

#include "platform/storage/SettingsStore.h"

#include <cstdint>
#include <string>
#include <utility>

namespace vexa {

/// One stored setting, whose values are those of an enumeration from 0 to `Last`.
template <class T, T Last>
class EnumPlayerPrefManager {
public:
    EnumPlayerPrefManager(SettingsStore& settings, std::string key, T defaultValue)
        : _settings(settings), _key(std::move(key)), _defaultValue(defaultValue) {}

    /// The default as well when the store holds a number that the enumeration has no value for, so that a damaged
    /// store can never lead a reader astray.
    T Get() const {
        const int stored = Stored();
        return stored >= 0 && static_cast<uint32_t>(stored) < EnumCount ? static_cast<T>(stored) : _defaultValue;
    }
    void Set(T value) { _settings.SetInt(_key, static_cast<int>(value)); }

    /// Stores the value after the stored one, going round. The result is always in range.
    T IncrementPreference() {
        const auto next = static_cast<T>((static_cast<uint32_t>(Stored()) + 1) % EnumCount);
        Set(next);
        return next;
    }

private:
    int Stored() const { return _settings.GetInt(_key).value_or(static_cast<int>(_defaultValue)); }

    static constexpr uint32_t EnumCount = static_cast<uint32_t>(Last) + 1;

    SettingsStore& _settings;
    std::string _key;
    T _defaultValue;
};

} // namespace vexa
