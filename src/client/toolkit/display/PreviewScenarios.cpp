/*
 * Gives each card its list of scripted scenes, built afresh on every call. A scene is a number
 * followed by timed inputs, which two small helpers make from tenths of a second. In every scene
 * the card on show is played by `BOTTOM`, while other cards join on either side as targets,
 * threats or partners. The inputs of a scene stand in order of time, and new ones should keep to
 * that.
 */
#include "client/toolkit/display/PreviewScenarios.h"

namespace vexa {
namespace {

/// A launch from the side's nexus, so many tenths of a second into the scene.
PreviewInput Launch(int tenths, EIT eit, GameSide side, F64Vec2 direction, F64 amplitude = F64::One) {
    return {F64::Ratio10(tenths), eit, side, direction, amplitude};
}

// Like `Launch`, but starts at a given position. That argument comes after the amplitude and a
// flag, so both have to be spelled out here to reach it.
PreviewInput Placed(int tenths, EIT eit, GameSide side, F64Vec2 direction, F64Vec2 position) {
    return {F64::Ratio10(tenths), eit, side, direction, F64::One, false, position};
}

} // namespace

std::vector<PreviewEntry> PreviewScenarios(EIT eit) {
    using enum EIT;
    using enum GameSide;

    // There is no `default`, so a compiler that checks enum switches can point out a card that has
    // no scene yet.
    switch (eit) {
    case Null: break;
    case t_Yurra:
        return {
            {9, {Launch(3, t_Yurra, BOTTOM, {1, 1})}},
            {10,
             {Placed(3, t_Bayu, TOP, {1, -1}, {F64::Ratio10(15), F64::Ratio10(-15)}),
              Launch(8, t_Yurra, BOTTOM, {1, 1})}},
        };
    case t_Bayu: return {{15, {Launch(10, t_Bayu, BOTTOM, {1, 1}), Launch(60, t_Yurra, TOP, {1, -1})}}};
    case t_Visa: return {{8, {Launch(10, t_Visa, BOTTOM, {1, 1}), Launch(60, t_Yurra, TOP, {1, -1})}}};
    case t_Ospo: return {{12, {Launch(10, t_Ospo, BOTTOM, {5, 1})}}};
    // These travelers share one scene. It launches `eit` itself, so another traveler can join by
    // adding just a case label.
    case t_Ark:
    case t_Aros:
    case t_Flikk:
    case t_Jade:
    case t_Mars:
    case t_Fiona:
    case t_Duke:
    case t_Ivan: return {{15, {Launch(10, eit, BOTTOM, {1, 1})}}};
    // Directions are ratios and not unit vectors, as {3, 10} shows; how strong a launch is goes in
    // the amplitude, here 0.5 or 0.7.
    case c_Explosion:
        return {
            {7,
             {Launch(4, t_Yurra, TOP, {-2, -1}), Launch(5, c_Explosion, BOTTOM, {3, 1}, F64::Ratio10(5)),
              Launch(17, t_Yurra, BOTTOM, {-1, 1})}},
            {8,
             {Launch(4, t_Yurra, TOP, {-2, -1}), Launch(10, c_Explosion, BOTTOM, {3, 10}, F64::Ratio10(7)),
              Launch(60, t_Yurra, BOTTOM, {-1, 1})}},
            {4, {Launch(3, c_Explosion, BOTTOM, {1, 3}, F64::Ratio10(5)), Launch(12, t_Yurra, TOP, {1, -3})}},
            {6,
             {Launch(2, t_Yurra, TOP, {1, -1}), Launch(6, m_BananaTrooper, TOP, {-1, -1}),
              Launch(8, b_BananaFarm, TOP, {2, -3}), Launch(26, c_Explosion, BOTTOM, {2, 1}, F64::Ratio10(5)),
              Launch(31, t_Yurra, BOTTOM, {1, 1})}},
        };
    // The traveler is on the card's own side this time, and `TOP` sends a meteor before the card
    // is played: at 0.8 s, against 3.5 s and 2.5 s for the card.
    case c_Heal:
        return {
            {7,
             {Launch(4, t_Yurra, BOTTOM, {1, 1}), Launch(8, s_Meteor, TOP, {1, -3}, F64::Ratio10(5)),
              Launch(35, c_Heal, BOTTOM, {-1, 1}, F64::Ratio100(25))}},
            {7,
             {Launch(4, t_Yurra, BOTTOM, {1, 1}), Launch(8, s_Meteor, TOP, {1, -3}, F64::Ratio10(5)),
              Launch(25, c_Heal, BOTTOM, {2, 6})}},
        };
    // The card goes first, at 0.3 s, and a traveler of the same side follows at 1.2 s. Three cards
    // share these scenes through `eit`. The amplitude of 0.875 needs `Ratio1000`, as it is no
    // whole number of tenths.
    case c_Power:
    case c_Speed:
    case c_Shield:
        return {
            {4, {Launch(3, eit, BOTTOM, {2, 1}, F64::Ratio10(5)), Launch(12, t_Duke, BOTTOM, {1, 1})}},
            {7, {Launch(3, eit, BOTTOM, {1, 5}, F64::Ratio1000(875)), Launch(12, t_Duke, BOTTOM, {1, 1})}},
        };
    case m_BananaTrooper:
        return {{3, {Placed(5, t_Yurra, TOP, {1, -1}, {0, 0}), Launch(10, m_BananaTrooper, BOTTOM, {1, 1})}}};
    // Built without `Launch`, because a sixth of a second is no whole number of tenths.
    case m_RipeBanana: return {{8, {PreviewInput(F64::Ratio(1, 6), m_RipeBanana, BOTTOM, {1, 1}, F64::One)}}};
    case m_PaintSpitter: return {{15, {Launch(5, t_Bayu, TOP, {2, -1}), Launch(10, m_PaintSpitter, BOTTOM, {3, 1})}}};
    case s_Beam:
        return {
            {7,
             {Launch(3, t_Yurra, TOP, {1, -1}), Launch(5, t_Fiona, TOP, {1, -1}),
              Launch(8, m_BananaTrooper, TOP, {-1, -1}), Launch(35, s_Beam, BOTTOM, {0, 1})}},
            {7,
             {Placed(3, m_PaintSpitter, TOP, {-2, -1}, {0, 1}), Placed(5, t_Yurra, TOP, {-2, -1}, {0, 1}),
              Launch(15, s_Beam, BOTTOM, {-1, 2})}},
        };
    case s_Meteor:
        return {
            {4,
             {Launch(3, b_BigMage, TOP, {-1, -1}), Launch(10, t_Yurra, TOP, {-5, -4}),
              Launch(20, s_Meteor, BOTTOM, {-1, 3})}},
            {4, {Launch(3, m_BananaTrooper, TOP, {5, -4}), Launch(13, s_Meteor, BOTTOM, {1, 3})}},
        };
    case s_Dissonance:
        return {{9,
                 {Launch(2, t_Bayu, TOP, {0, -1}), Launch(10, t_Yurra, TOP, {1, -20}),
                  Launch(13, t_Ark, TOP, {-1, -20}), Launch(24, s_Dissonance, BOTTOM, {0, 1})}}};
    // The only `BOTTOM` input with a negative y in its direction; elsewhere `BOTTOM` aims at
    // positive y and `TOP` at negative y.
    case b_BananaFarm: return {{24, {Launch(2, b_BananaFarm, BOTTOM, {5, -1})}}};
    case b_TwinCannon: return {{5, {Launch(2, b_TwinCannon, BOTTOM, {1, 1}), Launch(20, t_Yurra, TOP, {1, -2})}}};
    case b_BigMage:
        return {
            {5, {Launch(2, b_BigMage, BOTTOM, {1, 1}), Launch(18, t_Fiona, TOP, {1, -2})}},
            {5, {Launch(2, b_BigMage, BOTTOM, {-1, 1}), Launch(18, m_BananaTrooper, TOP, {-1, -2})}},
        };
    }
    // Reached by `Null`, and by any value that matches no case.
    return PreviewEntry::EmptyPreviewEntryList();
}

} // namespace vexa
