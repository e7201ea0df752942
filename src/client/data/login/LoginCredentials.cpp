#include "client/data/login/LoginCredentials.h"

#include "core/JsonNesting.h"

#include <nlohmann/json.hpp>

namespace vexa {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginCredentials, EntityId, EntityToken, PlayFabId)

std::string LoginCredentials::ToJson() const {
    constexpr int Compact = -1;
    constexpr bool EscapeAllButAscii = true;
    return nlohmann::json(*this).dump(Compact, ' ', EscapeAllButAscii);
}

std::optional<LoginCredentials> LoginCredentials::FromJson(std::string_view text) {
    if (!JsonNestsWithinLimit(text)) return std::nullopt;
    try {
        return nlohmann::json::parse(text).get<LoginCredentials>();
    } catch (const nlohmann::json::exception&) {
        // Its message quotes the text, token and all, so it goes no further.
        return std::nullopt;
    }
}

} // namespace vexa
