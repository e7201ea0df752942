#pragma once

#include "client/data/calls/LoadResult.h"

#include <filesystem>
#include <functional>
#include <string>

namespace vexa {

/// What the game knows, before it boots, of the services that it is to use.
struct BootServices {
    /// The game's own services run inside it; otherwise they are somebody else's, elsewhere.
    bool AreBuiltIn = false;
    /// Where the game writes what goes wrong, the built-in services too. Empty when it keeps no log file.
    std::filesystem::path Log;
    /// Why the built-in services did not start, in their own words. Empty if they did.
    std::string Refusal;
    /// The folder that holds the game's data, the built-in services' too.
    std::filesystem::path Folder;
    /// Whether the built-in services have since stopped for good, asked once a frame. Empty when nothing can tell.
    std::function<bool()> HaveStopped = {};
};

/// What the screen's heading says once the built-in services have stopped while the game ran.
inline constexpr std::string_view ServicesStoppedState = "Play has stopped";

/// What the player is doing when start-up stops.
enum class BootStep { SigningIn, LoadingPlayer };

/// One plain sentence for the boot screen: what stopped the game and what the player can do. It asks them to try
/// again only where that can help, when the services could not be reached.
std::string SayWhyBootStopped(BootStep step, const LoadResult<>& failure, const BootServices& services);

/// The services' refusal as the boot screen shows it: without the aside that quotes the database library's own
/// words, which help whoever mends the file and are kept in the log, but mean nothing to a player.
std::string RefusalForThePlayer(const std::string& refusal);

/// The built-in services' refusal to start, in words for the player, who started only the game: without the
/// database library's aside, and saying what to do, as their words for whoever runs them on a server do not.
std::string SayWhyServicesRefused(const BootServices& services);

/// One sentence for the player once the built-in services have stopped for good while the game ran: nothing more can
/// be played, and what to do.
std::string SayServicesStopped(const BootServices& services);

} // namespace vexa
