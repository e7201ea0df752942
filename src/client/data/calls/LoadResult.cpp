/*
 * Sorts a finished operation for the retry policy and puts its errors into words.
 */
#include "client/data/calls/LoadResult.h"

namespace vexa {
namespace {

constexpr PlayFabErrorCode RetriablePlayFabErrors[] = {
    PlayFabErrorCode::Unknown,
    PlayFabErrorCode::ConnectionError,
    PlayFabErrorCode::UnkownError,
    PlayFabErrorCode::UnknownError,
};

}

BackOffResultType LoadResult<>::BackOffResultType() const {
    using enum vexa::BackOffResultType;
    if (IsSuccess()) return Success;
    // Only the backend's error decides: with `ConnectionError` the result is retriable even if a
    // `DorvoError` is set beside it, while a `DorvoError` alone never is.
    const bool isRetriable = PlayFabError && std::ranges::count(RetriablePlayFabErrors, PlayFabError->Error) > 0;
    return isRetriable ? RetriableFailure : NonRetriableFailure;
}

std::string LoadResult<>::ErrorString() const {
    std::string text = "LoadResultError: ";
    if (DorvoError) text += "DorvoError: " + ToString(*DorvoError);
    if (PlayFabError) text += "PlayFabError: " + PlayFabError->GenerateErrorReport();
    return text;
}

} // namespace vexa
