#pragma once

#include "client/toolkit/layout/UiKit.h"

#include <optional>
#include <vector>

namespace vexa {

class PriceDisplay;
class StatPanel;

/// What the stats screen says about a card.
struct CardFactsLayout {
    static constexpr int MaxStatPanels = 6;

    Label& EntityName;
    Label& EntityClass;
    ImageRenderer& ClassIcon;
    Label& EntityDescription;

    Node& LevelIcon;
    Label& LevelText;
    GaugeRenderer& PointGauge;
    Label& PointText;

    std::vector<StatPanel*> StatPanels;
};

/// The nodes of the stats screen. Its middle is left free for the large figure.
struct StatsLayout {
    /// Without a price the caption has the whole button.
    void ShowUpgradePrice(std::optional<int> coins) const;

    /// Covers the figure, and has an arrow on either side.
    ButtonBase& Background;
    CardFactsLayout Facts;

    ButtonBase& Back;
    ButtonParts Upgrade;
    PriceDisplay& UpgradePrice;
    ButtonBase& PreviewOpen;
    ButtonBase& SkinOpen;

    /// Empty, for the skin buttons and the preview.
    Node& Skins;
    Node& Preview;
};

StatsLayout BuildStatsLayout(Node& screen, const Toolkit& kit);

/// A button that cannot be seen, over the large figure.
ButtonBase& AddFigureButton(Node& screen, const Toolkit& kit);

} // namespace vexa
