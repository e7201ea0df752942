#pragma once

#include "core/GameLog.h"

#include <filesystem>

namespace vexa {

/// Sinks, safe on any thread, that write all three levels to `file` and errors to the terminal too.
/// The file is started anew; the run before is kept beside it.
LogSinks OpenLogFile(const std::filesystem::path& file);

} // namespace vexa
