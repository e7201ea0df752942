#pragma once

#include <span>
#include <string_view>

namespace vexa {

struct EntityItemInstance;

/// One way to sort the collection.
struct CardOrder {
    enum class Key { Level, Elixir, Rarity, Type, Name };

    /// In the order in which the sort button goes through them.
    static std::span<const CardOrder> All();

    /// The name breaks all ties, and a descending order reverses those too.
    bool IsBefore(const EntityItemInstance& first, const EntityItemInstance& second) const;

    std::string_view Label;
    Key SortKey = Key::Name;
    bool IsDescending = false;
};

} // namespace vexa
