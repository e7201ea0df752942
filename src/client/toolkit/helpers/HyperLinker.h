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

    /// Throws for a link that has no address.
    void OpenURL(LinkType link) const;

private:
    Engine& _engine;
};

} // namespace vexa
