#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace vexa {

/// How `ServicesProcess` starts the program.
struct ServicesStart {
    /// The descriptors that it may open, soft and hard limit alike; as this process may without one.
    std::optional<int> DescriptorLimit = {};
    /// Where what it says on its error output goes; nowhere without one.
    std::filesystem::path ErrorFile = {};
};

/// The `vexa-services` program, running on a free loopback port.
class ServicesProcess {
public:
    using Start = ServicesStart;

    /// Returns once the program says that it is listening.
    explicit ServicesProcess(const std::filesystem::path& dataDirectory, const Start& start = {});
    ServicesProcess(const ServicesProcess&) = delete;
    ServicesProcess& operator=(const ServicesProcess&) = delete;
    ~ServicesProcess();

    /// Sends the signal and gives the wait status.
    int Stop(int signal);

    /// How a start that is meant to fail went.
    struct Refusal {
        /// The wait status.
        int Status = 0;
        /// All that it wrote on both its outputs.
        std::string Said;
    };

    /// Runs the program on `dataDirectory` until it ends by itself, or kills it once `limit` has passed.
    static Refusal Refused(const std::filesystem::path& dataDirectory,
                           std::chrono::milliseconds limit = std::chrono::seconds(10));

    std::string Domain;
    std::string Certificate;

private:
    int _processId = 0;
};

} // namespace vexa
