#pragma once

#include <string>
#include <string_view>

namespace vexa {

/// The two identities that a backend session ticket names.
struct SessionTicket {
    std::string PlayFabId;
    std::string EntityId;
};

/// Throws std::invalid_argument for a text with fewer than three dashes.
SessionTicket ParseSessionTicket(std::string_view sessionTicket);

} // namespace vexa
