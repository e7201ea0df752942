#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace vexa {

/// Another process holds the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps other processes out of a data folder for as long as it lives. A crash, or a kill, leaves no stale lock: the
/// system lets go of it with the process.
class FolderLock {
public:
    /// Locks the folder itself, and makes it, for its owner only, if it is missing. Throws `FolderInUse` if somebody
    /// else holds it, and `std::system_error` if it cannot be made or opened.
    explicit FolderLock(const std::filesystem::path& folder);

    /// Locks the file `fileName` in the folder instead, made for its owner only if it is missing, where an operator
    /// sees what holds the folder. Throws as the other does.
    FolderLock(const std::filesystem::path& folder, std::string_view fileName);

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    void Lock(const std::filesystem::path& folder, const std::filesystem::path& locked, int flags,
              std::string_view heldBy);

    int _descriptor = -1;
};

} // namespace vexa
