#pragma once

#include "client/app/Configuration.h"

#include <string>
#include <variant>
#include <vector>

namespace vexa {

/// The game's configuration, or the text that was asked for instead (`--help`, `--version`).
///
/// Options go over the settings file. Throws `ConfigurationError`.
std::variant<Configuration, std::string> ReadCommandLine(std::vector<std::string> arguments);

} // namespace vexa
