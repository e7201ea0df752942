/*
 * Keeps an element for each card from `FirstCard` to `LastCard` and gives it the index that
 * decides its place. `Arrange` splits them into three groups, and must run again after a change of
 * team, ownership or order for the places to follow. The queries for the edges read the elements'
 * offsets, so they are of use only after it has run.
 */
#include "client/home-menu/team/CardGallery.h"

#include "client/home-menu/team/CardOrder.h"
#include "client/home-menu/team/TeamDisplayDimensions.h"
#include "shared/records/Team.h"

#include <algorithm>

namespace vexa {
namespace {

using Dimensions = TeamDisplayDimensions;
using Card = TeamMemberCardElementRep;

/// The locked cards start at a multiple of this index.
constexpr int LockedAlignment = 8;

/// A card keeps its display for as long as its badges can be seen.
GalleryRange WithOverhang(GalleryRange visible) {
    return {visible.Lower - Dimensions::ElixirIconOverflowBuffer, visible.Upper + Dimensions::LevelIconOverflowBuffer};
}

} // namespace

CardGallery::CardGallery(Factory createCard, GalleryRange visible, const Inventory& inventory)
    : GalleryElementGroup(std::move(createCard), WithOverhang(visible), Dimensions::CardHeight) {
    for (int eit = static_cast<int>(FirstCard); eit <= static_cast<int>(LastCard); ++eit) {
        AddRep(static_cast<EIT>(eit), inventory, CardClicked);
    }
}

void CardGallery::Arrange(const Team& team) {
    std::vector<Card*> collection;
    std::vector<Card*> locked;
    for (const auto& card : ElementReps()) {
        const auto seat = std::ranges::find(team.TeamMembers, card->EntityItemType(), &TeamMember::EntityItemType);
        // Ownership is tested first, so a locked card goes to the end even if a seat names it, and
        // the sort below dereferences `Instance()` for unlocked cards only.
        if (!card->IsUnlocked()) {
            locked.push_back(card.get());
        } else if (seat == team.TeamMembers.end()) {
            collection.push_back(card.get());
        } else {
            card->SetIndex(static_cast<int>(seat - team.TeamMembers.begin()));
        }
    }

    const CardOrder& order = CardOrder::All()[_sortIndex];
    std::ranges::sort(collection,
                      [&order](Card* a, Card* b) { return order.IsBefore(*a->Instance(), *b->Instance()); });

    // Starts behind all the seats, filled or not, so an empty seat keeps its gap.
    int index = C::TeamMemberCount;
    for (Card* card : collection) card->SetIndex(index++);
    // Rounds up to a full multiple: 21 becomes 24, and 24 stays.
    index = (index + LockedAlignment - 1) / LockedAlignment * LockedAlignment;
    for (Card* card : locked) card->SetIndex(index++);
}

void CardGallery::IncrementSort() {
    _sortIndex = (_sortIndex + 1) % CardOrder::All().size();
}

std::string_view CardGallery::SortTag() const {
    return CardOrder::All()[_sortIndex].Label;
}

void CardGallery::ChangeMode(TeamEditMode mode) {
    // During a substitution only the cards of the team keep the normal state.
    for (const auto& card : ElementReps()) card->SetElementVisualState(mode == TeamEditMode::Normal || card->IsTeam());
}

int CardGallery::UnlockedCount() const {
    return static_cast<int>(std::ranges::count_if(ElementReps(), &Card::IsUnlocked));
}

std::optional<float> CardGallery::HighestLockedPoint() const {
    // `Arrange` numbers the locked cards in this same order, so the first one found has the lowest
    // index of them.
    const auto first = std::ranges::find_if_not(ElementReps(), &Card::IsUnlocked);
    if (first == ElementReps().end()) return std::nullopt;
    return (*first)->BaseOffset() + HalfElementHeight();
}

float CardGallery::LowestCardPoint() const {
    // Offsets grow upwards, so the smallest is the lowest card. The constructor has filled the
    // group, so there is an element to dereference.
    return (*std::ranges::min_element(ElementReps(), {}, &Card::BaseOffset))->BaseOffset() - HalfElementHeight();
}

} // namespace vexa
