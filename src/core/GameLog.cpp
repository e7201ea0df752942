/*
 * Formats a line only once the level is known to have a sink.
 */
#include "core/GameLog.h"

namespace vexa {

LogSinks& GameLog::Sinks() {
    thread_local LogSinks sinks;
    return sinks;
}

void GameLog::Write(const LogSinks::Sink& sink, fmt::string_view text, fmt::format_args args) {
    if (sink) sink(fmt::vformat(text, args));
}

} // namespace vexa
