/*
 * Starts vexa-services as a child process and talks to it through a pipe on its standard output.
 * The constructor waits for the greeting line, takes the address from it and then reads the
 * certificate from the data folder; if the greeting does not come, it ends the child and throws.
 * Refused takes the other path: it gathers standard output and errors until the pipe closes or
 * time runs out, and returns them with the exit status. Spawn serves both, and hands its caller a
 * process to reap and a descriptor to close.
 */
#include "tests/local-services/ServicesProcess.h"

#include "platform/storage/Files.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <tuple>
#include <utility>

namespace vexa {
namespace {

constexpr std::string_view Greeting = "listening on ";

std::filesystem::path Program() {
    // Resolved from the running executable, so the working directory does not matter, but both
    // programs must lie in the same folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexa-services";
}

/// How long a start may take before it is given up, however slow the machine.
constexpr std::chrono::seconds LongestStart{60};

/// The first line, or what came of it by the deadline.
std::string ReadLine(int file) {
    const auto deadline = std::chrono::steady_clock::now() + LongestStart;
    std::string line;
    for (char character = 0;;) {
        // Worked out anew for each character, so the limit covers the whole line: if 59 seconds
        // are gone, the next poll waits at most one.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = file, .events = POLLIN};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return line;
        // A read of 0 means that the child closed its end, so one that dies early is noticed at
        // once, not at the deadline.
        if (read(file, &character, 1) != 1 || character == '\n') return line;
        line += character;
    }
}

/// Starts vexa-services on the folder, with its standard output (and its errors too, if asked) going into a pipe.
/// Gives the process and the pipe's end to read from.
std::pair<pid_t, int> Spawn(const std::filesystem::path& dataDirectory, bool withErrors,
                            const ServicesProcess::Start& start = {}) {
    const auto program = Program();
    const char* arguments[] = {program.c_str(), "--data-dir", dataDirectory.c_str(), "--port", "0", nullptr};

    int output[2];
    // The child keeps only the copies that dup2 makes, which do not inherit the close-on-exec
    // flag.
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    // posix_spawn has no attribute for resource limits, so a start that needs one goes through
    // fork.
    if (start.DescriptorLimit || !start.ErrorFile.empty()) {
        const int errors = start.ErrorFile.empty()
                               ? -1
                               : open(start.ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Only calls that are safe between fork and exec, since the tests' other threads are not there.
        const pid_t child = fork();
        if (child == 0) {
            if (start.DescriptorLimit) {
                const rlimit limit{static_cast<rlim_t>(*start.DescriptorLimit),
                                   static_cast<rlim_t>(*start.DescriptorLimit)};
                setrlimit(RLIMIT_NOFILE, &limit);
            }
            dup2(output[1], STDOUT_FILENO);
            if (errors >= 0) dup2(errors, STDERR_FILENO);
            execve(program.c_str(), const_cast<char**>(arguments), environ);
            // Reached only if execve fails; _exit skips the exit handlers and stream buffers
            // copied from the parent.
            _exit(127);
        }
        if (errors >= 0) close(errors);
        // While the parent held this end open, reading would never reach the end of the output.
        close(output[1]);
        return {child, output[0]};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (withErrors) posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    pid_t processId = 0;
    posix_spawn(&processId, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    return {processId, output[0]};
}

} // namespace

ServicesProcess::ServicesProcess(const std::filesystem::path& dataDirectory, const Start& start) {
    int output = -1;
    std::tie(_processId, output) = Spawn(dataDirectory, false, start);
    const std::string line = ReadLine(output);
    close(output);
    if (!line.starts_with(Greeting)) {
        // It is ours to end, even if it never said a word.
        if (_processId != 0) Stop(SIGKILL);
        throw std::runtime_error("vexa-services did not start: " + line);
    }
    // "listening on host:4000" loses its first 13 characters and leaves "host:4000".
    Domain = line.substr(Greeting.size());
    Certificate = ReadWholeFile(dataDirectory / "certificate.pem");
}

ServicesProcess::~ServicesProcess() {
    if (_processId != 0) Stop(SIGKILL);
}

// Gives the raw wait status, to be read with WIFEXITED and its kin. The process id must not be 0
// here, since kill would then signal the caller's whole process group.
int ServicesProcess::Stop(int signal) {
    int status = 0;
    kill(_processId, signal);
    // Zeroed so that the destructor does not signal an id that is already reaped and may belong to
    // another process.
    waitpid(std::exchange(_processId, 0), &status, 0);
    return status;
}

ServicesProcess::Refusal ServicesProcess::Refused(const std::filesystem::path& dataDirectory,
                                                  std::chrono::milliseconds limit) {
    const auto [processId, output] = Spawn(dataDirectory, true);

    Refusal refusal;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (bool isOpen = true; isOpen;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = output, .events = POLLIN};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            // A process that outlasts the limit thus shows in Status as ended by SIGKILL, not as
            // an exit of its own.
            kill(processId, SIGKILL);
            break;
        }
        char bytes[512];
        const ssize_t count = read(output, bytes, sizeof bytes);
        isOpen = count > 0;
        if (isOpen) refusal.Said.append(bytes, static_cast<size_t>(count));
    }
    close(output);
    waitpid(processId, &refusal.Status, 0);
    return refusal;
}

} // namespace vexa
