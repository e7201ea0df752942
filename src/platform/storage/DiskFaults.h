#pragma once

#include <filesystem>

namespace vexa {

/// The fault, as an `errno` value, that the disk is to meet in writing `file`; 0 to let it through. The game's own
/// build lets every write through. A test's disk (`FaultyDisk`) brings its own at link time, so that the files that
/// the game writes itself fail as its databases do.
int FaultOnWriting(const std::filesystem::path& file) noexcept;

} // namespace vexa
