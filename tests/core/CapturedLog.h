#pragma once

#include "core/GameLog.h"

#include <string>
#include <vector>

namespace vexa {

/// Collects what this thread logs while it lives.
class CapturedLog {
public:
    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

private:
    static LogSinks::Sink Into(std::vector<std::string>& lines) {
        return [&lines](std::string_view text) { lines.emplace_back(text); };
    }

    ScopedLogSinks _sinks{{Into(Infos), Into(Warnings), Into(Errors)}};
};

} // namespace vexa
