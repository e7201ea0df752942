/*
 * Words what the player reads when the game's services refuse, fail or stop. A refusal to start is
 * text from the services, which is stripped of its database aside and then reworded; a failed
 * sign-in or load is an error code, which is sorted into a sentence. WhereToLook ends several of
 * these sentences, so they name a log file only when the services are built in and the path is
 * known.
 */
#include "client/app/BootFailure.h"

#include "platform/storage/Database.h"

#include <fmt/core.h>

#include <utility>

namespace vexa {
namespace {

/// Where the player, or whoever runs the services, can read what went wrong.
std::string WhereToLook(const BootServices& services) {
    if (services.AreBuiltIn && !services.Log.empty())
        return fmt::format("what went wrong is written in {}", services.Log.string());
    if (services.AreBuiltIn) return "what went wrong is written in the game's log";
    return "whoever runs them can read what went wrong in their log";
}

// `Unknown` belongs here and `UnknownError` to IsServicesFault. The names are nearly alike but the
// advice differs: check the connection, or read the log.
bool IsLostConnection(const PlayFabError& error) {
    return error.Error == PlayFabErrorCode::ConnectionError || error.Error == PlayFabErrorCode::Unknown;
}

// The two spellings are separate codes, so both have to be tested.
bool IsServicesFault(const PlayFabError& error) {
    return error.Error == PlayFabErrorCode::UnknownError || error.Error == PlayFabErrorCode::UnkownError;
}

} // namespace

std::string RefusalForThePlayer(const std::string& refusal) {
    constexpr std::string_view Opening = " (SQLite: ";
    const size_t start = refusal.find(Opening);
    if (start == std::string::npos) return refusal;
    // The quoted words may hold brackets of their own, or, from a damaged file, one that is never closed.
    int depth = 0;
    // Starts on the aside's own bracket, so depth is 1 before a closing one can be met. In "Failed
    // (SQLite: near (x)); retry" depth runs 1, 2, 1, 0, and "Failed; retry" is left.
    for (size_t at = start + 1; at < refusal.size(); ++at) {
        if (refusal[at] == '(') ++depth;
        if (refusal[at] == ')' && --depth == 0) return refusal.substr(0, start) + refusal.substr(at + 1);
    }
    const size_t last = refusal.rfind(')');
    if (last < start) return refusal;
    return refusal.substr(0, start) + refusal.substr(last + 1);
}

std::string SayWhyServicesRefused(const BootServices& services) {
    std::string said = RefusalForThePlayer(services.Refusal);
    // Recognises a full disk by the very words of PlainWords, so a refusal has to contain them
    // unchanged to get this answer. It replaces the whole refusal, which is why it comes before
    // the rewording below.
    if (said.find(PlainWords(StoreFault::Full)) != std::string::npos) {
        const std::string where = services.Folder.empty() ? "the game's data" : services.Folder.string();
        return fmt::format("The disk is full, so the game's services cannot keep your player; nothing has been lost. "
                           "Free some space on the disk that holds {}, then start the game again.",
                           where);
    }
    // The left-hand words must match the services' refusals letter for letter, capitals included.
    // If a refusal is worded anew, its advice for operators reaches the player as it stands.
    constexpr std::pair<std::string_view, std::string_view> ForThePlayer[] = {
        {"start the services again", "start the game again"},
        {"Mend that and start again, or give the services another data directory.",
         "Mend that, then start the game again."},
        {"stop it first, or give this one another data directory.", "stop it first, then start the game again."},
    };
    // A pair replaces the first place where its words occur, and works on the text that the pairs
    // before it have left.
    for (const auto& [operatorWords, playerWords] : ForThePlayer) {
        if (const size_t at = said.find(operatorWords); at != std::string::npos)
            said.replace(at, operatorWords.size(), playerWords);
    }
    return said;
}

std::string SayServicesStopped(const BootServices& services) {
    return fmt::format("The game's services have stopped, so no match can be found or played: start the game again; "
                       "{}.",
                       WhereToLook(services));
}

// A PlayFab error decides the sentence when there is one; the `DorvoError` is looked at only
// without it.
std::string SayWhyBootStopped(BootStep step, const LoadResult<>& failure, const BootServices& services) {
    const bool isSignIn = step == BootStep::SigningIn;
    const std::string_view doing = isSignIn ? "sign you in" : "load your player";

    if (const auto& error = failure.PlayFabError) {
        if (IsLostConnection(*error)) {
            return fmt::format("The game could not reach its services to {}: check the connection, then close the "
                               "game and open it again.",
                               doing);
        }
        // Has to come before the general refusal below, which would otherwise report a failure
        // inside the services as a decision against the player.
        if (IsServicesFault(*error))
            return fmt::format("The game's services failed to {}; {}.", doing, WhereToLook(services));
        const std::string reason = error->ErrorMessage.empty() ? "without saying why" : error->ErrorMessage;
        return fmt::format("The game's services refused to {} ({}); {}.", doing, reason, WhereToLook(services));
    }

    // A failure that carries neither kind of error counts as `InvalidArgument`, which has no case
    // here and so gets the general sentence at the end.
    switch (failure.DorvoError.value_or(DorvoError::InvalidArgument)) {
    case DorvoError::GoogleAuthenticationFailed:
        return fmt::format("This device's sign-in file could not be read or written; {}.", WhereToLook(services));
    case DorvoError::SetFileError: return fmt::format("The game could not write its files; {}.", WhereToLook(services));
    case DorvoError::FlatBufferError:
    case DorvoError::UserDataValidationError:
    case DorvoError::FunctionResultIsNull:
    case DorvoError::FunctionResultContentIsNull:
        return "The player that the game's services sent cannot be read by this version of the game, so it is "
               "left as it is; a newer version may read it.";
    default: break;
    }
    return fmt::format("The game's services refused to {}; {}.", doing, WhereToLook(services));
}

} // namespace vexa
