#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace vexa {

/// The device's small settings, integers and texts by key; every change is on disk when its call returns.
class SettingsStore {
public:
    /// A store that forgets everything when it dies.
    SettingsStore() = default;

    /// A missing or unreadable file is an empty store; an unreadable one is first kept beside it as "NAME.damaged" (or
    /// "NAME.damaged.2" and on), and if it cannot be, nothing is written over it. A failed write is logged; the value
    /// holds for this run.
    explicit SettingsStore(std::filesystem::path file);

    std::optional<int> GetInt(const std::string& key) const;
    void SetInt(const std::string& key, int value);

    std::optional<std::string> GetString(const std::string& key) const;
    void SetString(const std::string& key, std::string value);

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    std::optional<T> Get(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Load();
    void KeepUnreadable(const std::string& why);
    void Save() const;

    std::optional<std::filesystem::path> _file;
    std::map<std::string, Value> _values;
};

} // namespace vexa
