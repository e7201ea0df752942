/*
 * Lays out a team's portraits as a grid and fills them with cards. The constructor creates every
 * seat once, and Show later only changes their sprites and colours, so the same seats can serve
 * one team after another.
 */
#include "client/home-menu/panels/TeamSeats.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/RarityColors.h"

namespace vexa {
namespace {

constexpr size_t Columns = 4;
constexpr size_t Rows = 2;

constexpr float SmallSeatSize = 72;
constexpr CardSDF SmallSeatShape{12, 10, 3, 0, 0};

} // namespace

TeamSeats::TeamSeats(Node& parent, std::string name, const Place& place, float gap, const Toolkit& kit) : _kit(kit) {
    Node& team = AddRect(parent, std::move(name), place);
    // One gap is added because the last column and row have none after them. A team of 224 by 111
    // with a gap of 3 gives steps of 56.75 by 57 and seats of 53.75 by 54, which are small enough
    // for SmallSeatShape. Seat 5 then starts at (56.75, -57).
    const Vec2 step = (team.Size() + gap) / Vec2(Columns, Rows);

    for (size_t i = 0; i < _seats.size(); ++i) {
        const Vec2 corner = Vec2(i % Columns, i / Columns) * Vec2(step.x, -step.y);
        const Place seat = Place::Inside(Anchor::LeftTop, corner, step - gap);
        _seats[i] = &UiKit(kit).Portrait(team, "Seat" + std::to_string(i), seat);
        if (seat.SizeDelta.x < SmallSeatSize) _seats[i]->SetSDF(SmallSeatShape);
    }
}

void TeamSeats::Seat(size_t index, EIT card) const {
    const bool isTaken = IsCard(card);
    // Anything that is not a card is looked up as EIT::Null, so an unknown value never reaches
    // GetData.
    const EntityDisplayData& data = EntityDisplayData::GetData(isTaken ? card : EIT::Null);
    _seats[index]->SetSprite(data.DefaultSkin().HeadshotSprite(_kit));
    _seats[index]->SetColorIndex(isTaken ? GlobalColorIndex::Default0 : GlobalColorIndex::Default1);
    _seats[index]->SetVertexColor(isTaken ? RarityColors::Get(data.Rarity()) : Color::White());
}

} // namespace vexa
