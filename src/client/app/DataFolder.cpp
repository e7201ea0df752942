#include "client/app/DataFolder.h"

#include "client/app/BootMessageLayout.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/scene/Engine.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>

#include <system_error>

namespace vexa {
namespace {

/// Everything that the game keeps goes into the folder, so a folder that it may not write is said at once, in
/// place of whichever file would have failed first.
void CheckCanWrite(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".write-check";
    try {
        WriteFileAtomically(probe, "");
        std::filesystem::remove(probe);
    } catch (const std::system_error& error) {
        throw StartFailure(fmt::format("The game cannot write in its data folder {} ({}). Make the folder writable "
                                       "for you, or start the game with --data-dir and another folder.",
                                       folder.string(), error.code().message()));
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
        throw StartFailure(fmt::format("The game cannot make or open its data folder {} ({}). Make it yours and "
                                       "writable, or start the game with --data-dir and another folder.",
                                       folder.string(), error.code().message()));
    }
    CheckCanWrite(folder);
    return lock;
}

void ShowStartFailure(Engine& engine, const std::string& sentence) {
    const BootMessageLayout layout = BuildBootMessageLayout(engine.Root().AddChild("Boot"));
    layout.BootStateText.SetText(std::string(StartFailureState));
    ShowErrorMessage(layout, sentence);
}

} // namespace vexa
