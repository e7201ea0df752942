#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// A button that leads to a road, and shows the way to its next step.
struct RoadButtonLayout {
    ButtonBase& Button;
    ImageRenderer& Badge;
    GaugeRenderer& Gauge;
    Label& Amount;
};

/// The main button, which says one thing during the tutorial and another after it.
struct PlayButtonLayout {
    ButtonBase& Button;
    Label& PlayText;
    Label& TutorialText;
    Label& TutorialLevelText;
};

/// The middle page: the roads at the top, the ways into a match at the bottom, and room for the figure between.
struct PlayMenuLayout {
    RoadButtonLayout Trophies;
    RoadButtonLayout Pass;
    ButtonBase& Quests;
    ButtonBase& SinglePlay;
    PlayButtonLayout MainPlay;
    ButtonBase& Stats;
    /// Opens the list of add-ons. Its parent is that list's place.
    ButtonBase& More;
};

/// One entry of the list of add-ons.
struct MiscButtonLayout {
    ButtonParts Parts;
    /// Its name, on a pill to its left.
    Node& Tag;
};

PlayMenuLayout BuildPlayMenuLayout(Node& screen, const Toolkit& kit);
MiscButtonLayout BuildMiscButtonLayout(Node& list, const Toolkit& kit, std::string_view name, const Sprite& icon);

} // namespace vexa
