#pragma once

#include "platform/backend/PlayFabError.h"
#include "shared/RetryPolicy.h"
#include "shared/functions/DorvoError.h"

#include <optional>

namespace vexa {

template <class T = void>
struct LoadResult;

/// How a data operation ended: well, or with an error of our own, of the backend, or both.
template <>
struct [[nodiscard]] LoadResult<void> {
    std::optional<vexa::DorvoError> DorvoError;
    std::optional<vexa::PlayFabError> PlayFabError;

    LoadResult(std::optional<vexa::DorvoError> code, std::optional<vexa::PlayFabError> error = {})
        : DorvoError(code), PlayFabError(std::move(error)) {}
    LoadResult(vexa::DorvoError code) : DorvoError(code) {}

    static LoadResult SuccessResult() { return {std::nullopt}; }

    bool IsError() const { return DorvoError || PlayFabError; }
    bool IsSuccess() const { return !IsError(); }

    vexa::BackOffResultType BackOffResultType() const;
    bool RetryIsRequired() const { return BackOffResultType() == vexa::BackOffResultType::RetriableFailure; }

    /// The text for the toast and the log.
    std::string ErrorString() const;
};

/// The same, for an operation that yields a value. A success always has one.
template <class T>
struct [[nodiscard]] LoadResult : LoadResult<> {
    std::optional<T> Result;

    LoadResult(T value) : LoadResult<>(std::nullopt), Result(std::move(value)) {}
    LoadResult(vexa::DorvoError code) : LoadResult<>(code) {}

    /// Passes on the errors of another result. If that has none, having no value is the error.
    LoadResult(const LoadResult<>& failure)
        : LoadResult<>(failure.IsError() ? failure : vexa::DorvoError::FunctionResultContentIsNull) {}

    /// One field of the value, or the same errors.
    template <class Field, std::same_as<T> Record>
    LoadResult<Field> Select(Field Record::* field) const {
        if (IsError()) return static_cast<const LoadResult<>&>(*this);
        return *Result.*field;
    }
};

} // namespace vexa
