/*
 * Opens the game's data folder at launch and turns each way this can fail into one sentence for
 * the player. OpenDataFolder takes the lock first and then writes a trial file, and errors from
 * either are sorted by cause into a StartFailure. ShowStartFailure puts such a sentence on a boot
 * screen of its own, without a Booter or a Game.
 */
#include "client/app/DataFolder.h"

#include "client/app/BootMessageLayout.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/scene/Engine.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace vexa {
namespace {

/// The nearest of `folder` and the folders above it that is there: a file, where a folder was to be made.
std::optional<std::filesystem::path> FileInTheWay(const std::filesystem::path& folder) {
    // The overloads with an error code are used because this runs while another error is being
    // handled; a path that cannot be looked up just sends the search one folder up.
    std::error_code error;
    // For /home/me/a/b where a is a file, a/b counts as not there, and the next round returns
    // /home/me/a. If a were a folder, nothing would be in the way.
    for (std::filesystem::path at = std::filesystem::absolute(folder, error); !at.empty(); at = at.parent_path()) {
        const auto status = std::filesystem::status(at, error);
        if (std::filesystem::exists(status)) {
            if (std::filesystem::is_directory(status)) return std::nullopt;
            return at;
        }
        // The root is its own parent, so without this the loop would not end.
        if (at == at.parent_path()) break;
    }
    return std::nullopt;
}

bool IsFull(const std::error_code& error) {
    // A used-up disk quota counts as a full disk too. It is compared by number because std::errc
    // has no name for it.
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

/// Everything that the game keeps goes into the folder, so a folder that it may not write is said at once, in
/// place of whichever file would have failed first. A page, not an empty file, so that a full disk shows too.
void CheckCanWrite(const std::filesystem::path& folder) {
    constexpr size_t ProbeSize = 4096;
    const std::filesystem::path probe = folder / ".write-check";
    try {
        WriteFileAtomically(probe, std::string(ProbeSize, '\0'));
        // A failed removal is also a std::system_error, so it is reported like a failed write.
        std::filesystem::remove(probe);
    } catch (const std::system_error& error) {
        throw CannotWriteDataFolder(folder, error);
    }
}

} // namespace

std::unique_ptr<FolderLock> OpenDataFolder(const std::filesystem::path& folder) {
    std::unique_ptr<FolderLock> lock;
    try {
        lock = std::make_unique<FolderLock>(folder);
    } catch (const FolderInUse& error) {
        throw StartFailure(fmt::format("{}. Close that game first, or start this one with --data-dir and another "
                                       "folder.",
                                       error.what()));
    } catch (const std::system_error& error) {
        // Asked before the other causes, because the system's message alone would not tell which
        // path is the file.
        if (const auto file = FileInTheWay(folder)) {
            throw StartFailure(fmt::format("The game cannot make its data folder {}, as {} is a file, not a folder. "
                                           "Move that file aside, or start the game with --data-dir and another "
                                           "folder.",
                                           folder.string(), file->string()));
        }
        if (IsFull(error.code())) throw CannotWriteDataFolder(folder, error);
        throw StartFailure(fmt::format("The game cannot make or open its data folder {} ({}). Make it yours and "
                                       "writable, or start the game with --data-dir and another folder.",
                                       folder.string(), error.code().message()));
    }
    // Runs only under the lock, so two games never write the trial file at once. If it throws, the
    // lock is released as the function is left.
    CheckCanWrite(folder);
    return lock;
}

// Returns the failure instead of throwing it, so a caller can throw it or only show its text. Full
// and failing disks come first, as making the folder writable would not help there; all other
// errors get the system's own message.
StartFailure CannotWriteDataFolder(const std::filesystem::path& folder, const std::system_error& error) {
    if (IsFull(error.code())) {
        return StartFailure(fmt::format("The disk that holds the game's data folder {} is full, so the game cannot "
                                        "keep your player. Free some space on that disk, then start the game again.",
                                        folder.string()));
    }
    if (error.code() == std::errc::io_error) {
        return StartFailure(fmt::format("The disk that holds the game's data folder {} failed to write. Check the "
                                        "disk, then start the game again.",
                                        folder.string()));
    }
    return StartFailure(fmt::format("The game cannot write in its data folder {} ({}). Make the folder writable "
                                    "for you, or start the game with --data-dir and another folder.",
                                    folder.string(), error.code().message()));
}

void ShowStartFailure(Engine& engine, const std::string& sentence) {
    const BootMessageLayout layout = BuildBootMessageLayout(engine.Root().AddChild("Boot"));
    layout.BootStateText.SetText(std::string(StartFailureState));
    ShowErrorMessage(layout, sentence);
}

} // namespace vexa
