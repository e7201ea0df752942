#pragma once

#include "client/toolkit/buttons/ButtonBase.h"
#include "client/toolkit/layout/CanvasOrder.h"
#include "client/toolkit/layout/Styles.h"
#include "client/toolkit/renderers/BannerRenderer.h"
#include "client/toolkit/renderers/GaugeRenderer.h"
#include "client/toolkit/renderers/ImageRenderer.h"
#include "client/toolkit/renderers/PatternRenderer.h"
#include "client/toolkit/renderers/SplashRenderer.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/canvas/RawImage.h"

namespace vexa {

struct Toolkit;

struct ButtonParts {
    Node& Root;
    ButtonBase& Button;
    SplashRenderer& Face;
    /// Both are always there, and show nothing while they are empty.
    Label& Caption;
    ImageRenderer& Icon;
};

struct BannerParts {
    Node& Root;
    BannerRenderer& Ribbon;
    Label& Title;
};

struct PopUpParts {
    /// Covers the screen behind the panel; hand it to a `DarkShadePopup`.
    RawImage& Shade;
    /// Clicked by a tap beside the panel.
    ButtonBase& Backdrop;
    /// The parent of the contents; hand it to a `PanelPopup`. Its top `UiKit::PopUpTitleRoom` is taken.
    Node& Root;
    PatternRenderer& Panel;
    BannerParts Banner;
};

/// Builds the pieces that layouts are made of, so that every screen looks alike. Each call adds a node called `name`
/// to `parent`. Buttons animate by themselves; which sound a click makes is up to whoever listens to it.
///
///     const UiKit ui(kit);
///     Node& row = ui.Panel(list, "Row", Place::Strip(StretchAnchor::TopStretch, -20, 96, 20)).GetNode();
///     ButtonParts buy = ui.TextButton(row, "Buy", Place::Inside(Anchor::RightMiddle, {-16, 4}, {150, 64}), "BUY");
class UiKit {
public:
    using Row = GlobalColorIndex;

    /// Between the screen's edge and anything on it.
    static constexpr float Margin = 20;
    static constexpr float PopUpTitleRoom = 70;

    explicit UiKit(const Toolkit& kit) : _kit(kit) {}

    /// A canvas as large as the screen.
    Canvas& Screen(Node& parent, std::string name, int order = CanvasOrder::Screens) const;

    /// Its corners suit its size.
    SplashRenderer& Panel(Node& parent, std::string name, const Place& place, Row row = Row::Default1) const;

    /// `pattern` is the address of a repeating picture.
    PatternRenderer& PatternPanel(Node& parent, std::string name, const Place& place, Row row = Row::Default1,
                                  std::string_view pattern = "pattern_diamonds") const;

    /// A dark, flat hollow in a panel, for a list or a value.
    SplashRenderer& Well(Node& parent, std::string name, const Place& place) const;

    /// A picture in a plain frame, which lets touches through. `SetVertexColor` colours what is behind the picture.
    SplashRenderer& Portrait(Node& parent, std::string name, const Place& place, const Sprite* picture = nullptr) const;

    Label& Text(Node& parent, std::string name, const Place& place, std::string_view text = {},
                const TextStyle& style = TextStyles::Normal) const;

    /// `icon` is a key of `UiSprites`, or empty for one that is set later.
    ImageRenderer& Icon(Node& parent, std::string name, const Place& place, std::string_view icon = {}) const;

    GaugeRenderer& Gauge(Node& parent, std::string name, const Place& place, Color color = Colors::Green) const;

    BannerParts Banner(Node& parent, std::string name, const Place& place, std::string_view title = {},
                       BannerColorIndex color = BannerColorIndex::Blue) const;

    /// The caption's size suits the button's.
    ButtonParts TextButton(Node& parent, std::string name, const Place& place, std::string_view caption,
                           Row row = Row::Blue1) const;

    /// A caption goes beside the icon on a wide button and below it on any other.
    ButtonParts IconButton(Node& parent, std::string name, const Place& place, std::string_view icon,
                           std::string_view caption = {}, Row row = Row::Blue1) const;

    /// The way out of a screen that covers the menu: "Back", in the lower left corner.
    ButtonParts BackButton(Node& parent) const;

    /// Turns any node into a button with the ordinary press animation.
    ButtonBase& MakeButton(Node& node) const;

    /// A button that cannot be seen.
    ButtonBase& TouchArea(Node& parent, std::string name, const Place& place = Place::Fill()) const;

    /// A shade over the screen and a titled panel on it. `parent` must cover the screen, and takes no tap until the
    /// panel's `PanelPopup` has finished.
    PopUpParts PopUp(Node& parent, std::string name, const Place& place, std::string_view title = {}) const;

private:
    ButtonParts BlankButton(Node& parent, std::string name, const Place& place, Row row) const;

    const Toolkit& _kit;
};

} // namespace vexa
