#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace vexa {

/// Where the three levels of the log go. A level without a sink is dropped.
struct LogSinks {
    using Sink = std::function<void(std::string_view)>;
    Sink Info;
    Sink Warning;
    Sink Error;
};

/// The log. Each thread has its own sinks, and no text is built for a level that has none.
class GameLog {
public:
    static LogSinks& Sinks();

    template <class... Args>
    static void Info(fmt::format_string<Args...> text, Args&&... args) {
        Write(Sinks().Info, text, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        Write(Sinks().Warning, text, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> text, Args&&... args) {
        Write(Sinks().Error, text, fmt::make_format_args(args...));
    }

private:
    static void Write(const LogSinks::Sink& sink, fmt::string_view text, fmt::format_args args);
};

/// Installs sinks on this thread for as long as it lives.
class ScopedLogSinks {
public:
    explicit ScopedLogSinks(LogSinks sinks) : _previous(std::exchange(GameLog::Sinks(), std::move(sinks))) {}
    ~ScopedLogSinks() { GameLog::Sinks() = std::move(_previous); }

    ScopedLogSinks(const ScopedLogSinks&) = delete;
    ScopedLogSinks& operator=(const ScopedLogSinks&) = delete;

private:
    LogSinks _previous;
};

} // namespace vexa
