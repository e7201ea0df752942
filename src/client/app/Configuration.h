#pragma once

#include "client/data/DataContext.h"
#include "client/toolkit/helpers/HyperLinker.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vexa {

/// An option or a setting that cannot be used; `what()` is one line for the player.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All that the command line and the settings file decide.
struct Configuration {
    DataSettings Data{.TitleId = "VEXA"};

    /// In pixels. A window that would be higher than the desktop is shrunk.
    int Width = 540;
    int Height = 1170;

    /// The backend as "host:port". Empty means the services inside the game.
    std::string Server;
    /// The one certificate to trust. Empty means the system's list.
    std::filesystem::path ServerCertificate;

    std::map<LinkType, std::string> Links;

    /// Takes over what a TOML file sets. A relative path in it starts at the file's folder.
    void Read(const std::filesystem::path& file);

    /// From a text such as "540x1170".
    void SetSize(std::string_view size);
    void SetServer(std::string address);
};

} // namespace vexa
