#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vexa {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const auto failure = [&](std::error_code error) {
        return std::system_error(error, "Cannot use the folder " + folder.string());
    };

    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error) throw failure(error);

    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

    error.assign(errno, std::generic_category());
    if (_descriptor >= 0) close(_descriptor);
    if (error == std::errc::operation_would_block)
        throw std::runtime_error("Another running game is using " + folder.string());
    throw failure(error);
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace vexa
