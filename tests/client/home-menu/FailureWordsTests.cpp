/*
 * Builds a failure for every listed error code, and some that carry a PlayFab error as well, and
 * checks that the words shown to the player are a sentence without technical names.
 */
#include "client/home-menu/actions/FailureWords.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(FailureWords, NoFailureIsToastedWithTheCodesThatTheLogKeeps) {
    std::vector<LoadResult<>> failures;
// The included list expands into one line per code, so a code added there is tested here too.
#define DORVO_ERROR(name, code) failures.emplace_back(DorvoError::name);
#include "shared/functions/DorvoErrorCodes.h"
#undef DORVO_ERROR
    for (const PlayFabErrorCode code : {PlayFabErrorCode::ConnectionError, PlayFabErrorCode::EntityTokenExpired,
                                        PlayFabErrorCode::UnknownError, PlayFabErrorCode::FunctionNotFound}) {
        failures.emplace_back(DorvoError::FunctionResultContentIsNull, PlayFabError{.Error = code});
    }

    for (const LoadResult<>& failure : failures) {
        SCOPED_TRACE(failure.ErrorString());
        const std::string said = SayWhatFailed(failure);
        // Every failure needs a DorvoError, since it is read here unchecked.
        EXPECT_THAT(said, AllOf(EndsWith("."), Not(HasSubstr("Error")), Not(HasSubstr("PlayFab")),
                                Not(HasSubstr(ToString(*failure.DorvoError)))));
    }
}

} // namespace
} // namespace vexa
