#pragma once

#include <filesystem>

namespace vexa {

/// Keeps other processes out of a data folder for as long as it lives. A crash leaves no stale lock.
class FolderLock {
public:
    /// Makes a missing folder, for its owner only. Throws if that fails or somebody else holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

} // namespace vexa
