/*
 * Makes up an opponent from a seed and the player's cards. A picker draws the cards by type,
 * MatchingLevels supplies one level per slot, and the two are joined slot by slot into the team
 * and its card instances. The draws share one random engine, so adding, dropping or reordering a
 * draw changes the later cards that a given seed yields.
 */
#include "bot/TeamCreator.h"

#include "shared/records/UC.h"
#include "simulation/entities/EntityTypeUnion.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <random>

namespace vexa {
namespace {

/// Draws cards without putting them back. No list is short enough for one team to empty it, so no team gets `Null`.
class EntityItemPicker {
public:
    explicit EntityItemPicker(uint32_t seed) : _random(seed) {}

    EIT GetEntity(EntityType type) {
        const auto list = _cards.find(type);
        if (list == _cards.end() || list->second.empty()) return EIT::Null;

        std::vector<EIT>& cards = list->second;
        const auto drawn = cards.begin() + Draw(cards.size());
        const EIT card = *drawn;
        cards.erase(drawn);
        return card;
    }

    // Draws twice, first the type and then the card. The five types are equally likely, so a card
    // on a short list comes up more often than one on a long list.
    EIT GetRandom() { return GetEntity(ValidEntityTypes[Draw(ValidEntityTypes.size())]); }

private:
    static constexpr std::array ValidEntityTypes{EntityType::Traveler, EntityType::Minion, EntityType::Building,
                                                 EntityType::Crystal, EntityType::Force};

    // Both ends are included, so a type's cards must form one unbroken run of `EIT` values; a
    // foreign value in between would be drawn as that type.
    static std::vector<EIT> Cards(EIT first, EIT last) {
        std::vector<EIT> cards;
        for (int card = static_cast<int>(first); card <= static_cast<int>(last); ++card)
            cards.push_back(static_cast<EIT>(card));
        return cards;
    }

    // An index from 0 to count - 1. A count of 0 would turn the range round, which the
    // distribution does not allow, so GetEntity checks for an empty list first.
    int Draw(size_t count) { return std::uniform_int_distribution(0, static_cast<int>(count) - 1)(_random); }

    std::mt19937 _random;
    std::map<EntityType, std::vector<EIT>> _cards{
        {EntityType::Traveler, Cards(EIT::t_Yurra, EIT::t_Ivan)},
        {EntityType::Crystal, Cards(EIT::c_Explosion, EIT::c_Shield)},
        {EntityType::Minion, Cards(EIT::m_BananaTrooper, EIT::m_PaintSpitter)},
        {EntityType::Force, Cards(EIT::s_Beam, EIT::s_Dissonance)},
        {EntityType::Building, Cards(EIT::b_BananaFarm, EIT::b_BigMage)},
    };
};

/// The levels of the player's cards in team order, filled up with their mean.
std::vector<int> MatchingLevels(const Team& team, std::span<const EntityItemInstance> cards) {
    std::vector<int> levels;
    for (const EntityItemInstance& card : SelectTeamMemberEntityItems(cards, team)) levels.push_back(card.Level);

    // Integer division drops the fraction: levels 3, 4 and 4 give 11 / 3 = 3, and the free slots
    // get 3. Without a single card the mean is 1, which also avoids dividing by zero.
    const int mean = levels.empty() ? 1 : std::reduce(levels.begin(), levels.end()) / static_cast<int>(levels.size());
    levels.resize(C::TeamMemberCount, mean);
    return levels;
}

} // namespace

OpposingTeam TeamCreator::CreateOpposingTeam(const Team& playerTeam, std::span<const EntityItemInstance> playerCards,
                                             uint32_t seed) {
    EntityItemPicker picker(seed);
    // Braces evaluate their contents from left to right, so the draws run in the order written.
    // The two random cards come last and choose from what the fixed ones left.
    const std::array<EIT, C::TeamMemberCount> cards{picker.GetEntity(EntityType::Traveler),
                                                    picker.GetEntity(EntityType::Traveler),
                                                    picker.GetEntity(EntityType::Traveler),
                                                    picker.GetEntity(EntityType::Minion),
                                                    picker.GetEntity(EntityType::Building),
                                                    picker.GetEntity(EntityType::Force),
                                                    picker.GetRandom(),
                                                    picker.GetRandom()};
    const std::vector<int> levels = MatchingLevels(playerTeam, playerCards);

    OpposingTeam opponent;
    for (size_t slot = 0; slot < cards.size(); ++slot) {
        // The top level has no upgrade to save for, and so no entry of its own.
        const int points = UC::AggregateUpgradePointCost[std::min(levels[slot], UC::UpgradeCount - 1)];
        opponent.EntityItemInstances.push_back({cards[slot], static_cast<uint8_t>(levels[slot]), points, 0, {0}});
        opponent.Team.TeamMembers[slot] = {cards[slot], 0};
    }
    return opponent;
}

} // namespace vexa
