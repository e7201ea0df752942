/*
 * Holds an exclusive `flock` on a folder, or on a file within it, from construction to
 * destruction. Both constructors share one routine that makes the folder, opens the target and
 * tries the lock without waiting. The two forms lock different objects, so one does not keep out
 * the other.
 */
#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vexa {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    Lock(folder, folder, O_RDONLY | O_DIRECTORY, "Another running game");
}

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view fileName) {
    Lock(folder, folder / fileName, O_RDWR | O_CREAT, "Another process");
}

void FolderLock::Lock(const std::filesystem::path& folder, const std::filesystem::path& locked, int flags,
                      std::string_view heldBy) {
    const auto failure = [&](std::error_code error) {
        return std::system_error(error, "Cannot use the folder " + folder.string());
    };

    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        // Only a folder made just now gets these permissions; an existing one keeps its own.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error) throw failure(error);

    _descriptor = open(locked.c_str(), flags | O_CLOEXEC, 0600);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

    error.assign(errno, std::generic_category());
    // A throwing constructor never reaches the destructor, so the descriptor is closed here, after
    // `errno` was saved.
    if (_descriptor >= 0) close(_descriptor);
    _descriptor = -1;
    if (error == std::errc::operation_would_block) {
        throw FolderInUse(std::string(heldBy) + " is using " + folder.string());
    }
    throw failure(error);
}

FolderLock::~FolderLock() {
    // Closing releases the lock; a lock file stays in the folder.
    close(_descriptor);
}

} // namespace vexa
