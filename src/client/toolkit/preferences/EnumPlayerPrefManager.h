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

    /// Whatever is stored, even if the enumeration has no such value.
    T Get() const { return static_cast<T>(_settings.GetInt(_key).value_or(static_cast<int>(_defaultValue))); }
    void Set(T value) { _settings.SetInt(_key, static_cast<int>(value)); }

    /// Stores the next value, going round. The result is always in range.
    T IncrementPreference() {
        const auto next = static_cast<T>((static_cast<uint32_t>(Get()) + 1) % EnumCount);
        Set(next);
        return next;
    }

private:
    static constexpr uint32_t EnumCount = static_cast<uint32_t>(Last) + 1;

    SettingsStore& _settings;
    std::string _key;
    T _defaultValue;
};

} // namespace vexa
