/*
 * Reads and writes whole files through POSIX calls, turning failures into exceptions that carry
 * `errno`. Both writers first ask for an injected fault, then write through the same loop and sync
 * before reporting success. One replaces a file by renaming a finished draft over it; the other
 * only creates, and the numbered copies are built on its refusal to overwrite. Since errors travel
 * in `errno`, each must be captured before another system call can change it.
 */
#include "platform/storage/Files.h"

#include "platform/storage/DiskFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace vexa {
namespace {

/// A file descriptor that is closed when it goes out of scope.
class OpenFile {
public:
    // Takes ownership of the descriptor; a negative one from a failed open is accepted and never
    // closed.
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

std::system_error Failure(std::string_view action, const std::filesystem::path& path) {
    // Saved before the strings are built, since allocating them could change `errno`.
    const int code = errno;
    return {code, std::generic_category(), "Cannot " + std::string(action) + " " + path.string()};
}

bool WriteAll(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may accept only part: if 4096 of 10000 bytes go through, the loop continues with
        // the remaining 5904. An interrupted call removes nothing and is tried again.
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

mode_t Permissions(FileReaders readers) {
    constexpr mode_t owner = S_IRUSR | S_IWUSR;
    // Gives 0600 for the owner alone, or 0644 for everyone.
    return readers == FileReaders::OwnerOnly ? owner : owner | S_IRGRP | S_IROTH;
}

/// Throws as the write would, if the disk is to fail it.
void MeetFaults(const std::filesystem::path& path) {
    if (const int fault = FaultOnWriting(path)) {
        // `Failure` takes its code from `errno`, so the injected fault has to be put there first.
        errno = fault;
        throw Failure("write", path);
    }
}

} // namespace

// Weak, so that a test's disk may take its place.
[[gnu::weak]] int FaultOnWriting(const std::filesystem::path&) noexcept {
    return 0;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) throw Failure("open", path);

    std::string bytes;
    std::array<char, 16 * 1024> chunk;
    while (true) {
        const ssize_t count = read(file.Descriptor(), chunk.data(), chunk.size());
        // Zero marks the end of the file, so an empty file gives an empty string.
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) throw Failure("read", path);
        if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
    }
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileReaders readers) {
    // A bare name such as "a.txt" has no parent path; making it absolute first gives a real folder
    // to create and, later, to sync.
    const auto folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
    MeetFaults(path);

    // The draft is born owner-only, so a secret is never readable by others, not even for a moment.
    std::string draftPath = path.string() + ".XXXXXX";
    // `mkostemp` writes the chosen name into `draftPath`, which the rename and the clean-up then
    // use. The draft lies beside its target because a rename cannot cross file systems.
    const OpenFile draft(mkostemp(draftPath.data(), O_CLOEXEC));
    if (!draft.IsOpen()) throw Failure("write", path);

    // The order matters: the contents must be on disk before the rename, or a power cut could
    // leave the new name on incomplete data. The chain stops at the first failure, with its
    // `errno` intact.
    const bool replaced = WriteAll(draft, bytes) && fchmod(draft.Descriptor(), Permissions(readers)) == 0 &&
                          fsync(draft.Descriptor()) == 0 && rename(draftPath.c_str(), path.c_str()) == 0;
    if (!replaced) {
        // Built before `unlink`, which could overwrite the `errno` being reported.
        const auto failure = Failure("write", path);
        unlink(draftPath.c_str());
        throw failure;
    }

    // The new name only survives a power cut once the folder is on disk too.
    const OpenFile folderEntry(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The replacement has already happened by now, so a failure here is not reported.
    if (folderEntry.IsOpen()) fsync(folderEntry.Descriptor());
}

bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes, FileReaders readers) {
    if (std::filesystem::exists(path)) return false;
    MeetFaults(path);
    const OpenFile file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Permissions(readers)));
    // `O_EXCL` settles the race in which another process creates the file after the check above.
    if (!file.IsOpen() && errno == EEXIST) return false;
    if (!file.IsOpen() || !WriteAll(file, bytes) || fsync(file.Descriptor()) != 0) {
        const auto failure = Failure("write", path);
        // An open descriptor proves that this call made the file, so removing the partial result
        // cannot delete somebody else's.
        if (file.IsOpen()) unlink(path.c_str());
        throw failure;
    }
    return true;
}

std::filesystem::path KeepCopyBeside(const std::filesystem::path& path, std::string_view bytes,
                                     std::string_view label) {
    // However often it happens, nothing is lost.
    constexpr int MostCopies = 1000;
    for (int number = 1; number <= MostCopies; ++number) {
        std::string copy = path.string() + "." + std::string(label);
        if (number > 1) copy += "." + std::to_string(number);
        // False means that the name is taken, so the next is tried: "a.db.bad", "a.db.bad.2", up
        // to "a.db.bad.1000". Any other failure throws out of the loop at once.
        if (WriteNewFile(copy, bytes, FileReaders::OwnerOnly)) return copy;
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists),
                            "Cannot keep a copy of " + path.string() + ": there are too many copies");
}

std::optional<std::chrono::system_clock::time_point> LastWriteTime(const std::filesystem::path& path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before its precision is adjusted.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time));
}

} // namespace vexa
