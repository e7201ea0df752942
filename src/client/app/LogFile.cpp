/*
 * Builds one logger over a terminal sink and a rotating file, and hands it out as three functions,
 * one for each level the game logs at.
 */
#include "client/app/LogFile.h"

#include <fmt/core.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <cstdio>
#include <memory>

namespace vexa {

LogSinks OpenLogFile(const std::filesystem::path& file) {
    const auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    // Filters this sink alone, so info and warnings reach the file but not the terminal.
    terminal->set_level(spdlog::level::err);
    const auto disk =
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), LargestLogFile, KeptLogFiles, true);

    const auto logger = std::make_shared<spdlog::logger>("vexa", spdlog::sinks_init_list{terminal, disk});
    logger->set_pattern("%H:%M:%S.%e %l: %v");
    logger->flush_on(spdlog::level::info);
    // The library would say every failure in words of its own; the player hears once, in ours.
    logger->set_error_handler([file, isSaid = std::make_shared<std::atomic<bool>>(false)](const std::string& why) {
        if (isSaid->exchange(true)) return;
        // Cuts at the last colon, so "Failed writing: No space left" is told as " (No space
        // left)"; without a colon no reason is given.
        const size_t reason = why.rfind(": ");
        fmt::print(stderr, "vexa: The log {} cannot be written{}; errors are still said here.\n", file.string(),
                   reason == std::string::npos ? "" : " (" + why.substr(reason + 2) + ")");
    });

    const auto sink = [&](spdlog::level::level_enum level) {
        // Each function holds its own share of the logger, which therefore outlives this call.
        return [logger, level](std::string_view text) { logger->log(level, text); };
    };
    return {sink(spdlog::level::info), sink(spdlog::level::warn), sink(spdlog::level::err)};
}

} // namespace vexa
