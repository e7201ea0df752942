/*
 * Creates nodes with their renderers and returns references to the parts that the caller may still
 * fill, restyle or listen to. Corner shapes, pattern scales and letter sizes are worked out once,
 * from a node's size at the time of the call, and are not updated here when the node is resized
 * later. Text and icon buttons both start from the same blank button and then arrange its caption
 * and icon. A pop-up combines a gate, a shade that acts as a button, a patterned panel and a
 * banner.
 */
#include "client/toolkit/layout/UiKit.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/animations/BasicPressAnimation.h"
#include "client/toolkit/animations/DarkShadePopup.h"
#include "client/toolkit/buttons/TapGate.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

constexpr float PatternTileSize = 130;
constexpr float PopUpBannerHeight = 124;
constexpr Vec2 BackButtonSize(120, 96);

// As shares of the height of a button's face.
constexpr float IconScale = 0.9f;
constexpr float CaptionSize = 0.58f;
constexpr float CaptionSizeBesideIcon = 0.5f;
constexpr float CaptionBandBelowIcon = 0.3f;

// The shorter side decides, so a long, low bar gets corners that fit its height: 600 by 80 is
// Standard, 600 by 60 is Small. The node must already have its size.
CardSDF ShapeFor(const Node& node) {
    const float shortest = std::min(node.Size().x, node.Size().y);
    if (shortest >= 130) return CardShapes::Large;
    return shortest >= 72 ? CardShapes::Standard : CardShapes::Small;
}

/// What the outline, the lip and the shadow leave of a panel.
Place FaceOf(const CardSDF& shape) {
    const float edge = shape.Outline + 2;
    // The sides are left, bottom, right and top. An outline of 4 and a lip of 10 give 10, 18, 10
    // and 6; the bottom is deepest because the lip lies there.
    return Place::Fill(edge + 4, edge + 1.2f * shape.Lip, edge + 4, edge);
}

} // namespace

Canvas& UiKit::Screen(Node& parent, std::string name, int order) const {
    return Put<Canvas>(parent, std::move(name), Place::Fill(), order);
}

SplashRenderer& UiKit::Panel(Node& parent, std::string name, const Place& place, Row row) const {
    // The node is placed first, because the shape is chosen from its resulting size.
    Node& node = AddRect(parent, std::move(name), place);
    return node.Add<SplashRenderer>(row, ShapeFor(node));
}

PatternRenderer& UiKit::PatternPanel(Node& parent, std::string name, const Place& place, Row row,
                                     std::string_view pattern) const {
    Node& node = AddRect(parent, std::move(name), place);
    auto& panel = node.Add<PatternRenderer>(row, ShapeFor(node));
    panel.SetSprite(_kit.Engine.Assets().LoadPicture(pattern));
    // Follows the width so that the tiles look equally large on every panel: 650 units wide gives
    // a scale of 5.
    panel.SetPatternScale(node.Size().x / PatternTileSize);
    return panel;
}

SplashRenderer& UiKit::Well(Node& parent, std::string name, const Place& place) const {
    return Put<SplashRenderer>(parent, std::move(name), place, Row::NoOutline, CardShapes::Flat);
}

SplashRenderer& UiKit::Portrait(Node& parent, std::string name, const Place& place, const Sprite* picture) const {
    auto& frame = Put<SplashRenderer>(parent, std::move(name), place, Row::Default0, CardShapes::Flat);
    frame.SetSprite(picture);
    frame.SetHitTarget(false);
    return frame;
}

Label& UiKit::Text(Node& parent, std::string name, const Place& place, std::string_view text,
                   const TextStyle& style) const {
    return Put<Label>(parent, std::move(name), place, text, style);
}

ImageRenderer& UiKit::Icon(Node& parent, std::string name, const Place& place, std::string_view icon) const {
    // An empty key is never looked up; the renderer starts without a sprite instead.
    return Put<ImageRenderer>(parent, std::move(name), place, icon.empty() ? nullptr : &_kit.UiSprites.GetSprite(icon));
}

GaugeRenderer& UiKit::Gauge(Node& parent, std::string name, const Place& place, Color color) const {
    return Put<GaugeRenderer>(parent, std::move(name), place, color);
}

BannerParts UiKit::Banner(Node& parent, std::string name, const Place& place, std::string_view title,
                          BannerColorIndex color) const {
    auto& ribbon = Put<BannerRenderer>(parent, std::move(name), place, color);
    Node& root = ribbon.GetNode();

    const float height = root.Size().y;
    const float inset = BannerRenderer::BandInset * height;
    // The band's limits are shares of the height measured from the bottom, so the top inset is
    // what remains above `BandTop`.
    const Place band =
        Place::Fill(inset, BannerRenderer::BandBottom * height, inset, (1 - BannerRenderer::BandTop) * height);
    return {root, ribbon, Text(root, "Title", band, title, TextStyles::Title.Sized(0.31f * height))};
}

// The common base of the text and icon buttons. The contents are inset to the visible face, so the
// sizes that the callers read from the caption are those of the face, not of the whole button.
ButtonParts UiKit::BlankButton(Node& parent, std::string name, const Place& place, Row row) const {
    SplashRenderer& face = Panel(parent, std::move(name), place.PivotedAtCenter(), row);
    Node& root = face.GetNode();
    Node& contents = AddRect(root, "Contents", FaceOf(face.GetSDF()));
    ImageRenderer& icon = Icon(contents, "Icon", Place::Fill());
    return {root, MakeButton(root), face, Text(contents, "Caption", Place::Fill()), icon};
}

ButtonParts UiKit::TextButton(Node& parent, std::string name, const Place& place, std::string_view caption,
                              Row row) const {
    const ButtonParts button = BlankButton(parent, std::move(name), place, row);
    const float height = button.Caption.GetNode().Size().y;
    button.Caption.SetText(caption);
    // A face 100 high gets letters of 58; one 30 high would get 17.4 and is raised to the smallest
    // size, 21.
    button.Caption.SetFontSize(std::max(CaptionSize * height, TextStyles::Small.Size));
    return button;
}

// Without a caption the icon keeps the whole face. With one, the face's proportions decide how the
// two share it.
ButtonParts UiKit::IconButton(Node& parent, std::string name, const Place& place, std::string_view icon,
                              std::string_view caption, Row row) const {
    const ButtonParts button = BlankButton(parent, std::move(name), place, row);
    button.Icon.GetNode().SetScale(IconScale);
    if (!icon.empty()) button.Icon.SetSprite(_kit.UiSprites.GetSprite(icon));
    if (caption.empty()) return button;

    // Read before anything is moved, while the caption still fills the contents.
    const Vec2 face = button.Caption.GetNode().Size();
    button.Caption.SetText(caption);
    if (face.x >= 2 * face.y) {
        // On a face of 200 by 80 the icon takes a square of 80 at the left, the caption starts at
        // 84 and its letters are 40 high. The central pivot lets the icon's scale shrink it evenly
        // within its square.
        Place::Strip(StretchAnchor::LeftStretch, 0, face.y).PivotedAtCenter().ApplyTo(button.Icon.GetNode());
        Place::Fill(face.y + 4, 0, 0, 0).ApplyTo(button.Caption.GetNode());
        button.Caption.SetFontSize(std::max(CaptionSizeBesideIcon * face.y, TextStyles::Small.Size));
    } else {
        const float band = CaptionBandBelowIcon * face.y;
        // On a face of 100 by 100 the band is 30 high, but the icon starts at 24 and so reaches a
        // little into it. The letters are 24 high.
        Place::Fill(0, 0.8f * band, 0, 0).ApplyTo(button.Icon.GetNode());
        Place::Strip(StretchAnchor::BottomStretch, 0, band).ApplyTo(button.Caption.GetNode());
        button.Caption.SetFontSize(std::max(0.8f * band, TextStyles::Small.Size));
    }
    return button;
}

ButtonParts UiKit::BackButton(Node& parent) const {
    return IconButton(parent, "Back", Place::Inside(Anchor::LeftBottom, Vec2(Margin), BackButtonSize), "icon_back");
}

// The press animation is built on the button, so the button must be added first.
ButtonBase& UiKit::MakeButton(Node& node) const {
    auto& button = node.Add<ButtonBase>(_kit.TouchInput);
    node.Add<BasicPressAnimation>(button);
    return button;
}

// A bare button without a renderer or a press animation.
ButtonBase& UiKit::TouchArea(Node& parent, std::string name, const Place& place) const {
    return Put<ButtonBase>(parent, std::move(name), place, _kit.TouchInput);
}

PopUpParts UiKit::PopUp(Node& parent, std::string name, const Place& place, std::string_view title) const {
    // One gate over the shade and the panel, which a `PanelPopup` shuts while it plays.
    if (!parent.Get<TapGate>()) parent.Add<TapGate>();
    // The shade comes before the panel among the parent's children, which keeps it behind the
    // panel. It carries a button of its own for taps on the backdrop.
    auto& shade = Put<RawImage>(parent, "Shade", Place::Fill(), DarkShadePopup::ShadeColor);
    auto& backdrop = shade.GetNode().Add<ButtonBase>(_kit.TouchInput);

    PatternRenderer& panel = PatternPanel(parent, std::move(name), place.PivotedAtCenter());
    Node& root = panel.GetNode();

    // The ribbon's band straddles the panel's top edge, and its tails hide the corners.
    const Place ribbon = Place::Strip(StretchAnchor::TopStretch, 0.42f * PopUpBannerHeight, PopUpBannerHeight, -16);
    return {shade, backdrop, root, panel, Banner(root, "Banner", ribbon, title)};
}

} // namespace vexa
