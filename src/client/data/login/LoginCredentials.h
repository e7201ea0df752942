#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

/// Who the player is to the backend, and the proof of it.
struct LoginCredentials {
    std::string EntityId;
    /// A secret: it never goes to a log.
    std::string EntityToken;
    std::string PlayFabId;

    std::string ToJson() const;
    /// Nothing unless the text is an object with all three.
    static std::optional<LoginCredentials> FromJson(std::string_view text);
};

} // namespace vexa
