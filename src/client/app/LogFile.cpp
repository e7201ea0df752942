#include "client/app/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace vexa {

LogSinks OpenLogFile(const std::filesystem::path& file) {
    const auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    terminal->set_level(spdlog::level::err);
    const auto disk =
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), LargestLogFile, KeptLogFiles, true);

    const auto logger = std::make_shared<spdlog::logger>("vexa", spdlog::sinks_init_list{terminal, disk});
    logger->set_pattern("%H:%M:%S.%e %l: %v");
    logger->flush_on(spdlog::level::info);

    const auto sink = [&](spdlog::level::level_enum level) {
        return [logger, level](std::string_view text) { logger->log(level, text); };
    };
    return {sink(spdlog::level::info), sink(spdlog::level::warn), sink(spdlog::level::err)};
}

} // namespace vexa
