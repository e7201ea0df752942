#pragma once

#include "shared/DataType.h"
#include "shared/records/Content.h"
#include "shared/records/OptionalList.h"

namespace vexa {

/// The words that come with a gift.
enum class MessageType : uint16_t { Congratulations, Sorry, GoodJob };

/// A gift that a player has not opened yet.
struct PlayerGiftInfo {
    uint32_t UniqueGiftNum = 0;
    vexa::Content Content{};
    vexa::MessageType MessageType{};

    bool operator==(const PlayerGiftInfo&) const = default;
};

/// A player's gifts: those waiting, and the numbers of those already opened.
struct GiftMailBox {
    static constexpr auto DataType = vexa::DataType::GiftMailBox;

    OptionalList<PlayerGiftInfo> UnopenedGifts{};
    OptionalList<uint32_t> OpenedGifts{};

    bool operator==(const GiftMailBox&) const = default;
};

} // namespace vexa
