#include "tests/local-services/ServicesProcess.h"

#include "platform/storage/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace vexa {
namespace {

constexpr std::string_view Greeting = "listening on ";

std::string ReadLine(int file) {
    std::string line;
    for (char character = 0; read(file, &character, 1) == 1 && character != '\n';) line += character;
    return line;
}

} // namespace

ServicesProcess::ServicesProcess(const std::filesystem::path& dataDirectory) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexa-services";
    const char* arguments[] = {program.c_str(), "--data-dir", dataDirectory.c_str(), "--port", "0", nullptr};

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn(&_processId, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    const std::string line = ReadLine(output[0]);
    close(output[0]);
    if (!line.starts_with(Greeting)) throw std::runtime_error("vexa-services did not start: " + line);
    Domain = line.substr(Greeting.size());
    Certificate = ReadWholeFile(dataDirectory / "certificate.pem");
}

ServicesProcess::~ServicesProcess() {
    if (_processId != 0) Stop(SIGKILL);
}

int ServicesProcess::Stop(int signal) {
    int status = 0;
    kill(_processId, signal);
    waitpid(std::exchange(_processId, 0), &status, 0);
    return status;
}

} // namespace vexa
