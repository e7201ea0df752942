#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace vexa {

/// Throws away whatever the process writes to its standard error while this lives.
class SilencedStderr {
public:
    SilencedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (_terminal >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    SilencedStderr(const SilencedStderr&) = delete;
    SilencedStderr& operator=(const SilencedStderr&) = delete;

    ~SilencedStderr() {
        if (_terminal < 0) return;
        dup2(_terminal, STDERR_FILENO);
        close(_terminal);
    }

private:
    int _terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace vexa
