#pragma once

#include "platform/storage/FolderLock.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace vexa {

class Engine;

/// A failure before the game boots, in one sentence for the player: what is wrong and what they can do.
class StartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Makes the data folder if it is missing and holds it for as long as the lock lives, so that a second game on the
/// same folder is turned away. Throws `StartFailure` if the folder cannot be made, opened or written, or if another
/// running game holds it.
std::unique_ptr<FolderLock> OpenDataFolder(const std::filesystem::path& folder);

/// What the player is told when a file of the data folder cannot be written as the game starts: a full disk, a
/// failing one, or a folder that they may not write.
StartFailure CannotWriteDataFolder(const std::filesystem::path& folder, const std::system_error& error);

/// The state line of the boot screen when the game cannot start at all.
inline constexpr std::string_view StartFailureState = "Failed to start the game";

/// Says a failure that stops the game before it boots on the boot screen, where the player looks, and leaves it
/// there until the window is closed.
void ShowStartFailure(Engine& engine, const std::string& sentence);

} // namespace vexa
