/*
 * Holds the list of sort orders and compares two cards by one of them. `IsBefore` ranks both cards
 * with `RankOf` and compares the tuples from left to right, so the key counts first and the name
 * last.
 */
#include "client/home-menu/team/CardOrder.h"

#include "client/toolkit/display/EntityDisplayData.h"
#include "shared/records/EntityItemInstance.h"

#include <tuple>

namespace vexa {
namespace {

using enum CardOrder::Key;

// The gallery begins at index 0, so the first entry is also the order it starts with.
constexpr CardOrder Orders[] = {
    {"Level Asc.", Level},   {"Level Desc.", Level, true},   {"Elixir Asc.", Elixir}, {"Elixir Desc.", Elixir, true},
    {"Rarity Asc.", Rarity}, {"Rarity Desc.", Rarity, true}, {"Type Asc.", Type},     {"Type Desc.", Type, true},
    {"Name", Name},
};

std::tuple<int, int, std::string_view> RankOf(const EntityItemInstance& card, CardOrder::Key key) {
    const EntityDisplayData& data = EntityDisplayData::GetData(card.EntityItemType);
    const int rarity = static_cast<int>(data.Rarity());
    switch (key) {
    case Level: return {card.Level, card.LevelPoints, data.DisplayName};
    case Elixir: return {data.ElixirCost(), 0, data.DisplayName};
    case Rarity: return {rarity, 0, data.DisplayName};
    case Type: return {static_cast<int>(data.EntityClass), rarity, data.DisplayName};
    case Name: break;
    }
    return {0, 0, data.DisplayName};
}

} // namespace

std::span<const CardOrder> CardOrder::All() {
    return Orders;
}

bool CardOrder::IsBefore(const EntityItemInstance& first, const EntityItemInstance& second) const {
    const auto order = RankOf(first, SortKey) <=> RankOf(second, SortKey);
    // Equal ranks give false either way, as a sort requires. Of two cards at level 5 with 10 and
    // 30 points, the one with 10 comes first when ascending, the other when descending.
    return IsDescending ? order > 0 : order < 0;
}

} // namespace vexa
