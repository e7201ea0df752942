/*
 * Turns the program's arguments into a checked Configuration, or into the help or version text.
 * The data directory is settled first because the usual settings file lies in it; then the file is
 * read, then the options overwrite what it set, and last the combined result is checked.
 */
#include "client/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>

namespace vexa {
namespace {

constexpr const char* SettingsFileName = "vexa.toml";

std::filesystem::path DefaultDataDirectory() {
    // An unset variable becomes an empty path, which is not absolute, so unset, empty and relative
    // values are all passed over alike. With XDG_DATA_HOME=/data the result is /data/vexa.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    if (variable("XDG_DATA_HOME").is_absolute()) return variable("XDG_DATA_HOME") / "vexa";
    if (variable("HOME").is_absolute()) return variable("HOME") / ".local/share/vexa";
    throw ConfigurationError("There is no home folder to keep the game's data in; name one with --data-dir");
}

} // namespace

std::variant<Configuration, std::string> ReadCommandLine(std::vector<std::string> arguments) {
    // Optional, so that an option left out differs from one given as empty text: an empty
    // --data-dir is refused below instead of falling back to the default.
    std::optional<std::string> dataDirectory, settingsFile, size, server, certificate;

    CLI::App app("Yurra Vexa: fling your cards across the canyon at your opponent's nexus.", "vexa");
    app.set_version_flag("--version", "Yurra Vexa " VEXA_VERSION);
    app.add_option("--data-dir", dataDirectory, "Where progress is kept [$XDG_DATA_HOME/vexa]")->type_name("DIR");
    app.add_option("--config", settingsFile, "Settings as in vexa.example.toml [vexa.toml in the data directory]")
        ->type_name("FILE");
    app.add_option("--size", size, "The window's size [540x1170, or less to fit the desktop]")->type_name("WxH");
    app.add_option("--server", server, "Play on a vexa-services instead of by yourself")->type_name("HOST:PORT");
    app.add_option("--server-cert", certificate, "That server's certificate.pem")->type_name("FILE");

    try {
        std::ranges::reverse(arguments); // the parser takes them from the back
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        return app.help();
    } catch (const CLI::CallForVersion&) {
        return app.version() + "\n";
    } catch (const CLI::ParseError& error) {
        throw ConfigurationError(std::string(error.what()) + " (see --help)");
    }

    Configuration config;
    config.Data.DataDirectory = dataDirectory ? std::filesystem::path(*dataDirectory) : DefaultDataDirectory();
    if (config.Data.DataDirectory.empty()) throw ConfigurationError("--data-dir needs a folder");

    const std::filesystem::path usualFile = config.Data.DataDirectory / SettingsFileName;
    // With an error code, exists() returns false instead of throwing, so a usual file that cannot
    // be looked up counts as absent. A file named with --config is read without this question.
    std::error_code unreadable;
    if (settingsFile) {
        config.Read(*settingsFile);
    } else if (std::filesystem::exists(usualFile, unreadable)) {
        config.Read(usualFile);
    }

    if (size) config.SetSize(*size);
    if (server) config.SetServer(*server);
    if (certificate) config.ServerCertificate = *certificate;
    // Checked after the merge, so a certificate on the command line may go with a server from the
    // settings file.
    if (config.Server.empty() && !(config.ServerCertificate.empty() && config.Data.CommunicatorDomain.empty())) {
        throw ConfigurationError("A certificate or a ticket server is of no use without --server");
    }
    return config;
}

} // namespace vexa
