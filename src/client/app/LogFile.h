#pragma once

#include "core/GameLog.h"

#include <filesystem>

namespace vexa {

/// How much of the log is kept: a file is closed and set aside when it grows past `LargestLogFile` bytes and
/// when the game starts, and the last `KeptLogFiles` that were set aside stay beside the one being written
/// ("vexa.1.log" the newest of them).
inline constexpr size_t LargestLogFile = size_t{4} << 20;
inline constexpr size_t KeptLogFiles = 5;

/// Sinks, safe on any thread, that write all three levels to `file` and errors to the terminal too.
LogSinks OpenLogFile(const std::filesystem::path& file);

} // namespace vexa
