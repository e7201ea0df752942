/*
 * Builds every card of the intro under one root: the map card, the versus card, the ready card and
 * the tutorial card, with a dark backdrop behind them. The helpers at the top make the pieces that
 * occur twice, namely the glow, a contender's plate and a shouted word. Texts and pictures that
 * depend on the match stay empty and are returned by reference for the caller to fill. All cards
 * are left switched on, so the caller also decides which one shows.
 */
#include "client/match-scene/overlays/GameIntroLayout.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/Image.h"
#include "platform/engine/skeleton/SkeletonGraphic.h"

namespace vexa {
namespace {

using Row = GlobalColorIndex;

/// The cards stand clear of the hills at the bottom of the screen.
constexpr Vec2 CardCenter{0, 150};
constexpr float VersusTilt = 4;

// The glow is centred in its parent and may be larger than it: the emblem is 190 wide, its glow
// 300.
void AddGlow(Node& parent, const Toolkit& kit, std::string_view sprite, float size, Color color) {
    Put<Image>(parent, "Glow", Place::Center({}, Vec2(size)), &kit.InGameSprites.GetSprite(sprite)).SetColor(color);
}

/// `side` is -1 for the plate with its picture on the left, and 1 for its mirror image.
ContenderLayout AddContender(const UiKit& ui, Node& card, std::string name, Row row, float side) {
    // The sign of `side` mirrors height, picture and text at once. For the player, -1 puts the
    // plate at y -160, the picture at x -176 and the texts around x 78; for the enemy, 1 gives
    // 160, 176 and -78.
    Node& plate = ui.PatternPanel(card, std::move(name), Place::Center({0, side * 160}, {540, 190}), row).GetNode();
    SplashRenderer& picture = ui.Portrait(plate, "Picture", Place::Center({side * 176, 5}, {144, 144}));

    const float textX = side * -78;
    Label& title = ui.Text(plate, "Name", Place::Center({textX, 42}, {330, 56}), "", TextStyles::Title);
    Node& well = ui.Well(plate, "Score", Place::Center({textX + 12, -30}, {180, 56})).GetNode();
    ui.Icon(well, "Trophy", Place::Around(Anchor::LeftMiddle, {4, 0}, {76, 76}), "rank_trophy");
    Label& trophies =
        ui.Text(well, "Trophies", Place::Fill(44, 0, 14, 0), "", TextStyles::Heading.Colored(Colors::Yellow));
    return {plate, picture, title, trophies};
}

// All measures follow the font size: at 120 the rect is 360 wide and the glow 432. The glow is
// added before the text so that the word is drawn on top of it.
Node& AddShout(const UiKit& ui, const Toolkit& kit, Node& parent, std::string name, std::string_view text, float size) {
    Node& shout = AddRect(parent, std::move(name), Place::Center({}, Vec2(3 * size)));
    AddGlow(shout, kit, "fx_rays", 3.6f * size, Colors::Purple.WithAlpha(0.9f));
    ui.Text(shout, "Text", Place::Fill(), text, TextStyles::Headline.Sized(size).Colored(Colors::Yellow));
    return shout;
}

} // namespace

GameIntroLayout GameIntroLayout::Build(Node& root, const Toolkit& kit) {
    const UiKit ui(kit);
    root.Add<Canvas>(CanvasOrder::Screens);
    RawImage& backdrop = Put<RawImage>(root, "Backdrop", Place::Fill(), Colors::Ink);
    // The backdrop covers the whole screen, so as a hit target it would catch the taps meant for
    // what lies beneath.
    backdrop.SetHitTarget(false);

    Node& map =
        ui.PatternPanel(root, "MapCard", Place::Center(CardCenter, {460, 350}), Row::Blue2, "pattern_stars").GetNode();
    Node& emblem = AddRect(map, "Emblem", Place::Center({0, 50}, {190, 190}));
    AddGlow(emblem, kit, "fx_glow", 300, Color::White().WithAlpha(0.5f));
    ui.Icon(emblem, "Icon", Place::Fill(), "icon_battle");
    Label& mapType = ui.Text(map, "MapType", Place::Center({0, -78}, {400, 40}), "", TextStyles::Normal);
    Label& arenaName = ui.Banner(map, "ArenaName", Place::Around(Anchor::CenterBottom, {0, 4}, {540, 124}), "",
                                 BannerColorIndex::Yellow)
                           .Title;

    // The card has no size of its own. It serves as a pivot at CardCenter, so that one rotation
    // tilts both plates and the badge together, and a plate moved along x slides along the tilted
    // line.
    Node& versus = AddRect(root, "VersusCard", Place::Center(CardCenter, {})).SetRotation(VersusTilt);
    const ContenderLayout enemy = AddContender(ui, versus, "Enemy", Row::Red, 1);
    const ContenderLayout player = AddContender(ui, versus, "Player", Row::Blue1, -1);
    Node& badge = AddShout(ui, kit, versus, "Badge", "VS", 120);
    // Added last, the badge would be drawn over the plates; this puts it behind them.
    badge.SendToBack();

    Node& ready = AddShout(ui, kit, root, "ReadyCard", "GO!", 190).SetPosition(CardCenter).SetRotation(VersusTilt);

    // Anchored to the left edge, so that x = 0 is its resting place and a negative x beyond its
    // width of 490 takes it off the screen.
    Node& tutorial = AddRect(root, "TutorialCard", Place::Inside(Anchor::LeftMiddle, {}, {490, 940}));
    auto& yurra = Put<SkeletonGraphic>(tutorial, "Yurra", Place::Around(Anchor::LeftMiddle, {270, -450}, {}));
    yurra.GetNode().SetScale(0.95f);
    // A square turned by 45 degrees, added before the speech panel, which covers its inner part
    // and leaves a corner to show as the tail.
    ui.Panel(tutorial, "SpeechTail", Place::Around(Anchor::LeftTop, {110, -296}, {64, 64}), Row::Filler)
        .GetNode()
        .SetRotation(45);
    Node& speech =
        ui.Panel(tutorial, "Speech", Place::Inside(Anchor::RightTop, {0, -60}, {470, 250}), Row::Filler).GetNode();
    // The two Aligned calls do not override each other: one sets the horizontal alignment, the
    // other the vertical.
    const TextStyle spoken =
        TextStyles::Reading.Sized(36).Aligned(TextAlign::Center).Aligned(TextVerticalAlign::Middle);
    Label& explanation = ui.Text(speech, "Explanation", Place::Fill(28, 64, 28, 24), "", spoken);
    ui.Text(speech, "Hint", Place::Strip(StretchAnchor::BottomStretch, 26, 32), "Tap to continue",
            spoken.Sized(22).Colored(Colors::Slate));

    // Designated initializers have to keep the order in which the struct declares its members. The
    // ready card gets a CanvasGroup here so that its glow and its word can fade as one.
    return {.DarkBackdrop = backdrop,
            .MapCard = map,
            .MapType = mapType,
            .ArenaName = arenaName,
            .VersusCard = versus,
            .VersusBadge = badge,
            .Enemy = enemy,
            .Player = player,
            .ReadyCard = ready.Add<CanvasGroup>(),
            .TutorialCard = tutorial,
            .TutorialExplanation = explanation,
            .TutorialYurra = yurra};
}

} // namespace vexa
