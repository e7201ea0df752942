#pragma once

#include "client/toolkit/layout/UiKit.h"
#include "shared/records/C.h"
#include "shared/records/EIT.h"

#include <array>

namespace vexa {

/// A team's eight cards, in two rows of four.
class TeamSeats {
public:
    /// The seats fill `place`, with `gap` between them.
    TeamSeats(Node& parent, std::string name, const Place& place, float gap, const Toolkit& kit);

    /// The team comes from outside: seats that it lacks, and cards that this version does not know, stay empty.
    template <class Members>
    void Show(const Members& members) const {
        for (size_t i = 0; i < _seats.size(); ++i) Seat(i, i < members.size() ? members[i].EntityItemType : EIT::Null);
    }

private:
    void Seat(size_t index, EIT card) const;

    const Toolkit& _kit;
    std::array<SplashRenderer*, C::TeamMemberCount> _seats{};
};

} // namespace vexa
