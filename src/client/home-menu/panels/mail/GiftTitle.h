/*
 * Turns a gift's message type into the title shown for it.
 */
#pragma once

#include "shared/rewards/GiftMailBox.h"

#include <string_view>

namespace vexa {

inline std::string_view GiftTitle(const PlayerGiftInfo& gift) {
    switch (gift.MessageType) {
    case MessageType::Congratulations: return "Congratulations";
    case MessageType::Sorry: return "Sorry";
    case MessageType::GoodJob: return "GoodJob";
    }
    // Reached by a value outside the cases; the title is then empty.
    return {};
}

} // namespace vexa
