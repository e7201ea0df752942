#pragma once

#include <map>
#include <string>

namespace vexa {

class Engine;

enum class LinkType { DorvoYouTube, DorvoTwitter, DorvoDiscord, TessivTwitter };

/// Opens the community's pages in the player's browser.
class HyperLinker {
public:
    explicit HyperLinker(Engine& engine) : _engine(engine) {}

    /// Filled from the configuration at start-up.
    std::map<LinkType, std::string> URLs;

    /// A link that has no address opens nothing.
    void OpenURL(LinkType link) const;

private:
    Engine& _engine;
};

} // namespace vexa
