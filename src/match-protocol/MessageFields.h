/*
 * Holds the building blocks of the match messages: a numbered message, lists behind a count byte,
 * and a check of card and skin. `AddList` and `ReadList` mirror each other, so the item functions
 * given to them must handle the same fields in the same order.
 */
#pragma once

#include "match-protocol/MessageIds.h"
#include "platform/messaging/MessageReader.h"
#include "shared/records/EntityItemRarity.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

// What the writers and readers of several messages share.

namespace vexa::MessageHelpers {

inline constexpr size_t MaxCount = std::numeric_limits<uint8_t>::max();

template <class Id>
Message NewMessage(Id id, MessageSendMode sendMode = MessageSendMode::Reliable) {
    return {sendMode, static_cast<uint16_t>(id)};
}

/// A count byte, then each item as `addItem(message, item)` writes it.
template <class Items, class AddItem>
void AddList(Message& message, const Items& items, AddItem addItem) {
    // Checked before anything is written: 256 items would wrap the count to 0.
    if (items.size() > MaxCount) throw std::length_error("A match message cannot hold that many items");
    message.AddByte(static_cast<uint8_t>(items.size()));
    for (const auto& item : items) addItem(message, item);
}

template <class ReadItem>
auto ReadList(MessageReader& reader, ReadItem readItem) {
    std::vector<std::invoke_result_t<ReadItem, MessageReader&>> items;
    // Stops as soon as the reader is unsound, so a cut message that claims 255 items does not fill
    // the list with them.
    for (int left = reader.GetByte(); left > 0 && reader.IsSound(); --left) items.push_back(readItem(reader));
    return items;
}

inline bool IsCardWithSkin(EIT eit, int skin) {
    // The card check comes first, so the rarity is looked up for cards only.
    return IsCard(eit) && skin < EntityItemTypeToRarityData(eit).SkinCount();
}

} // namespace vexa::MessageHelpers
