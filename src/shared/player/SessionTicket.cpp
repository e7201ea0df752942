/*
 * Cuts a ticket at its first three dashes and keeps the first and third pieces, so "A-B-C-D" gives
 * "A" and "C".
 */
#include "shared/player/SessionTicket.h"

#include <stdexcept>

namespace vexa {

SessionTicket ParseSessionTicket(std::string_view sessionTicket) {
    std::string fields[3];
    for (std::string& field : fields) {
        const size_t dash = sessionTicket.find('-');
        if (dash == sessionTicket.npos) {
            throw std::invalid_argument("A session ticket has at least three dashes");
        }
        field = sessionTicket.substr(0, dash);
        // Drops the dash too, so that the next search starts behind it.
        sessionTicket.remove_prefix(dash + 1);
    }
    return {fields[0], fields[2]};
}

} // namespace vexa
