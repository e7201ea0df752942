#pragma once

#include <filesystem>
#include <string>

namespace vexa {

/// The `vexa-services` program, running on a free loopback port.
class ServicesProcess {
public:
    /// Returns once the program says that it is listening.
    explicit ServicesProcess(const std::filesystem::path& dataDirectory);
    ServicesProcess(const ServicesProcess&) = delete;
    ServicesProcess& operator=(const ServicesProcess&) = delete;
    ~ServicesProcess();

    /// Sends the signal and gives the wait status.
    int Stop(int signal);

    std::string Domain;
    std::string Certificate;

private:
    int _processId = 0;
};

} // namespace vexa
