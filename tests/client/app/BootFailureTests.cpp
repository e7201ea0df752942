/*
 * Checks the sentences that a player reads when the game gets no further than its boot screen. The
 * first two tests hand a boot step, a failed result and a description of the services to
 * SayWhyBootStopped, then look for telling fragments and for the shape of the sentence. The last
 * test gives RefusalForThePlayer texts that are already written and compares the whole of what
 * comes back.
 */
#include "client/app/BootFailure.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::HasSubstr;
using testing::Not;

// Makes a failed result: no value, only the backend's error. A DorvoError turns into a LoadResult
// by itself, so the cases below name those directly.
LoadResult<> Backend(PlayFabErrorCode code, std::string message = {}) {
    return {std::nullopt, PlayFabError{code, std::move(message)}};
}

// The backend codes with similar names differ here: Unknown asks for another go, while
// UnknownError and UnkownError do not.
TEST(BootFailure, SaysInPlainWordsWhatStoppedTheBootAndAsksForAnotherGoOnlyWhereThatCanHelp) {
    const BootServices builtIn{.AreBuiltIn = true, .Log = "/home/ann/.local/share/vexa/vexa.log"};
    const struct {
        BootStep step;
        LoadResult<> failure;
        bool canHelpToTryAgain;
        std::string_view says;
    } cases[] = {
        {BootStep::SigningIn, Backend(PlayFabErrorCode::ConnectionError, "Connection refused"), true,
         "could not reach"},
        {BootStep::LoadingPlayer, Backend(PlayFabErrorCode::Unknown), true, "load your player"},
        {BootStep::SigningIn, Backend(PlayFabErrorCode::UnknownError, "The backend failed"), false,
         "/home/ann/.local/share/vexa/vexa.log"},
        {BootStep::LoadingPlayer, Backend(PlayFabErrorCode::UnkownError), false, "failed to load your player"},
        {BootStep::SigningIn, Backend(PlayFabErrorCode::AccountNotFound, "There is no such player"), false,
         "There is no such player"},
        {BootStep::SigningIn, DorvoError::GoogleAuthenticationFailed, false, "sign-in file"},
        {BootStep::LoadingPlayer, DorvoError::FlatBufferError, false, "this version"},
        {BootStep::LoadingPlayer, DorvoError::UserDataValidationError, false, "this version"},
    };

    for (const auto& [step, failure, canHelpToTryAgain, says] : cases) {
        const std::string said = SayWhyBootStopped(step, failure, builtIn);
        SCOPED_TRACE(said);
        EXPECT_THAT(said, HasSubstr(says));
        EXPECT_TRUE(said.ends_with('.'));
        // A full stop followed by a space would begin a second sentence. The dots in the log's
        // path pass, since no space comes after them.
        EXPECT_THAT(said, Not(HasSubstr(". "))) << "one sentence";
        // The match minds capitals, so it catches names from the code such as FlatBufferError and
        // still lets the word "error" through.
        EXPECT_THAT(said, Not(HasSubstr("Error")));
        // Comparing the two truths checks both directions: the advice must be there where it can
        // help and absent where it cannot.
        EXPECT_EQ(said.find("open it again") != std::string::npos, canHelpToTryAgain);
    }
}

TEST(BootFailure, PointsAtTheLogOfServicesThatRunElsewhereAsTheirs) {
    const std::string said =
        SayWhyBootStopped(BootStep::LoadingPlayer, Backend(PlayFabErrorCode::UnknownError), BootServices{});
    EXPECT_THAT(said, HasSubstr("whoever runs them"));
    EXPECT_THAT(said, Not(HasSubstr("vexa.log")));
}

TEST(BootFailure, LeavesTheDatabaseLibrarysOwnWordsOutOfARefusalForThePlayer) {
    // Begins with a space so that it can be joined straight onto a refusal.
    constexpr std::string_view Remedy = " Put back a copy of it, or move it aside to start with no players.";
    const std::string plain = "The players' store /data/services/players.sqlite is damaged.";
    const struct {
        std::string_view why;
        std::string refusal;
        std::string shown;
    } cases[] = {
        {"a short aside",
         "The players' store /data/services/players.sqlite is damaged (SQLite: file is not a database).", plain},
        {"brackets within it",
         "The players' store /data/services/players.sqlite is damaged (SQLite: malformed database schema "
         "(password_logins) - near \"CREATE TABLE\": syntax error).",
         plain},
        {"a bracket that a flipped byte opened and nothing closes",
         "The players' store /data/services/players.sqlite is damaged (SQLite: near \"(x\": syntax error).", plain},
        {"no aside", "Another server is using the data directory /data/services.",
         "Another server is using the data directory /data/services."},
        {"brackets that are not the library's", "The folder /data (on a full disk) may not be written.",
         "The folder /data (on a full disk) may not be written."},
    };
    for (const auto& [why, refusal, shown] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(RefusalForThePlayer(refusal), shown);
        // With more text behind it, the aside must be cut out without taking the remedy along.
        // Counting brackets would not find its end in the third case: "(SQLite: near "(x": syntax
        // error)" opens two and closes one.
        EXPECT_EQ(RefusalForThePlayer(refusal + std::string(Remedy)), shown + std::string(Remedy));
    }
}

} // namespace
} // namespace vexa
