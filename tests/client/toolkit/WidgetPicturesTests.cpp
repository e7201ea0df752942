/*
 * Builds screens of widgets at fixed places, draws them and checks colours at chosen points of the
 * result. The fixture holds the driver, the kit and screen taken from it, and the picture being
 * probed. Each test adds its widgets and sets their states, stores the bitmap that SavePicture
 * returns, and then probes it; the probes read that stored bitmap and not the live scene, so a
 * later change to a widget doesn't reach them.
 */
#include "client/toolkit/helpers/RarityColors.h"
#include "client/toolkit/layout/UiKit.h"
#include "client/toolkit/overlays/GroundDesignManager.h"
#include "client/toolkit/overlays/MemoDisplay.h"
#include "client/toolkit/overlays/TutorialVisualManager.h"
#include "client/toolkit/renderers/InGameGaugeRenderer.h"
#include "client/toolkit/renderers/InGamePanelRenderer.h"
#include "client/toolkit/renderers/MarbleShopPanelRenderer.h"
#include "client/toolkit/renderers/TeamMemberRenderer.h"
#include "platform/engine/canvas/CanvasParticles.h"
#include "platform/engine/canvas/InputField.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"

#include <gtest/gtest.h>

// These draw every renderer and widget to <build>/screens, to be looked at, and probe a few pixels of each picture.

namespace vexa {
namespace {

using enum GlobalColorIndex;

// Sizes the window and also scales the probed points, so both uses must stay in step: 640 by 1138
// units make a picture of 1280 by 2276 pixels.
constexpr int PixelsPerUnit = 2;

// Takes y as a distance down from the top and negates it, because offsets grow upwards: Spot(20,
// 170, ...) becomes the offset {20, -170} from the left top corner of the parent.
Place Spot(float x, float y, float width, float height) {
    return Place::Inside(Anchor::LeftTop, {x, -y}, {width, height});
}

class WidgetPictures : public testing::Test {
protected:
    // The members are set up before this body runs, so the sky's screen is added after the one for
    // widgets and needs the Background order to lie behind it. The pop-up test expects this exact
    // blue, darkened.
    WidgetPictures() {
        Put<RawImage>(ui.Screen(driver.Root(), "Sky", CanvasOrder::Background).GetNode(), "Blue", Place::Fill(),
                      Color::Hex(0x4b8fee));
    }

    /// At a fraction of the way across and up a graphic.
    void ExpectColor(const Graphic& graphic, Vec2 fraction, Color32 expected) const {
        // World y grows upwards while bitmap rows count downwards, hence the flip: in a picture
        // 2276 high, y 0 lands on row 2275. A point on the very top edge would give row -1, so
        // probes must stay inside the picture.
        const Vec2 point = graphic.GetNode().WorldBounds().At(fraction) * static_cast<float>(PixelsPerUnit);
        const Color32 found = picture.At(static_cast<int>(point.x), picture.Height - 1 - static_cast<int>(point.y));
        // The distance spans all four channels at once. With the other three exact, a limit of
        // 0.03 lets one channel be off by at most 7 steps of 255.
        EXPECT_LT(glm::distance(found.ToColor().ToVec4(), expected.ToColor().ToVec4()), 0.03f)
            << graphic.GetNode().Name() << " at " << fraction.x << ", " << fraction.y;
    }

    // Returns the card so that a test can go on to hide its gauge or border, or hang a label on
    // its node.
    TeamMemberRenderer& AddCard(const Place& place, std::string_view headshot, RarityType rarity, float fill) {
        auto& card = Put<TeamMemberRenderer>(screen, "Card", place);
        card.SetSprite(kit.Headshots.GetEntitySprite(headshot));
        card.SetVertexColor(RarityColors::Get(rarity));
        card.SetFill(fill);
        return card;
    }

    // Must stay the first member: kit, ui and screen are initialised from it in the order of
    // declaration, and it is destroyed after them.
    ToolkitDriver driver{{.Width = 640 * PixelsPerUnit, .Height = 1138 * PixelsPerUnit}};
    Toolkit& kit = driver.Kit;
    const UiKit ui{kit};
    Node& screen = ui.Screen(driver.Root(), "Screen").GetNode();
    // Empty until a test assigns it, so ExpectColor may only be called after that.
    Bitmap picture;
};

TEST_F(WidgetPictures, PanelsButtonsGaugesAndBanners) {
    // Despite its name, row numbers the buttons, one for each colour index up to and including
    // NoOutline, six to a line. Button 7 sits at x 20 + 1 * 101 = 121 and y 20 + 1 * 70 = 90, and
    // its label shows the index to look up.
    for (int row = 0; row <= static_cast<int>(NoOutline); ++row) {
        const int top = 20 + row / 6 * 70;
        ui.TextButton(screen, "Row", Spot(20 + row % 6 * 101, top, 95, 64), std::to_string(row),
                      static_cast<GlobalColorIndex>(row));
    }

    // The cup, the count and the gauge hang on this panel's node, so their spots are measured from
    // the panel's corner and not from the screen's.
    Node& trophies = ui.Panel(screen, "Trophies", Spot(20, 170, 255, 104), Purple).GetNode();
    ui.Icon(trophies, "Cup", Spot(12, 12, 74, 74), "rank_trophy");
    ui.Text(trophies, "Count", Spot(92, 14, 146, 40), "340", TextStyles::Heading);
    ui.Gauge(trophies, "Gauge", Spot(92, 58, 146, 22), Colors::Yellow).SetFill(0.4f);
    ui.IconButton(screen, "Upgrade", Spot(285, 170, 240, 84), "icon_training", "Upgrade", Green);
    ui.IconButton(screen, "Menu", Spot(535, 170, 85, 88), "icon_menu", {}, Filler);

    ui.IconButton(screen, "Train", Spot(20, 300, 145, 132), "icon_training", "TRAIN");
    const ButtonParts play = ui.TextButton(screen, "Play", Spot(180, 284, 440, 148), "PLAY", Yellow);

    const BannerParts deals = ui.Banner(screen, "Deals", Spot(20, 435, 600, 140), "Daily Deals");
    ui.Banner(screen, "Pass", Spot(20, 570, 295, 90), "Vexa Pass", BannerColorIndex::Red);
    ui.Banner(screen, "Coins", Spot(325, 570, 295, 90), "Coins", BannerColorIndex::Yellow);

    float x = 20;
    // Takes both ends of the range and a value close to each, where the ends of a bar are hardest
    // to draw well. The gauges start at x 20, 173, 326 and 479, and the last ends at 619 of 640.
    for (const float fill : {0.f, 0.05f, 0.97f, 1.f}) {
        ui.Gauge(screen, "Gauge", Spot(x, 670, 140, 28), Colors::Blue).SetFill(fill);
        x += 153;
    }
    GaugeRenderer& gauge = ui.Gauge(screen, "Long", Spot(20, 710, 600, 44));
    gauge.SetFill(0.6f);

    x = 20;
    // Look 0 is plain, 1 is darkened, and 2 is darkened and gray as well. The marble gets the same
    // states by calls of its own, although it is a child of the panel.
    for (const int look : {0, 1, 2}) {
        PatternRenderer& offer = ui.PatternPanel(screen, "Offer", Spot(x, 770, 190, 230), Yellow, "pattern_stars");
        offer.SetDarkenState(look > 0);
        offer.SetGrayScaleState(look > 1);
        ImageRenderer& marble = ui.Icon(offer.GetNode(), "Marble", Spot(35, 25, 120, 120), "marble_0");
        marble.SetDarkenState(look > 0);
        marble.SetGrayScaleState(look > 1);
        ui.Text(ui.Well(offer.GetNode(), "Price", Spot(30, 152, 130, 46)).GetNode(), "Cost", Place::Fill(), "250");
        x += 205;
    }
    ui.BackButton(screen);
    ui.TextButton(screen, "Off", Spot(160, 1030, 170, 72), "Upgrade", Yellow).Face.SetAvailability(true);
    ui.Text(ui.Panel(screen, "Tag", Spot(350, 1045, 110, 40), Red).GetNode(), "Text", Place::Fill(0, 6, 0, 0), "+40",
            TextStyles::Small);
    ui.Panel(screen, "Pill", Spot(480, 1040, 140, 50)).SetSDF(CardShapes::Pill);

    picture = driver.SavePicture("widgets-panels");
    // The button is 440 units wide, so 0.005 is about 2 units in, on the outline, and 0.05 is 22
    // units in, on the face. At 0.11 of the height, about 16 units up, the probe meets the darker
    // lower part.
    ExpectColor(play.Face, {0.005f, 0.5f}, Colors::Ink);
    ExpectColor(play.Face, {0.05f, 0.5f}, Colors::Yellow);
    ExpectColor(play.Face, {0.5f, 0.11f}, Color::Hex(0xf0931c));
    ExpectColor(deals.Ribbon, {0.13f, 0.6f}, Colors::Blue);
    // The two probes straddle the end of the 0.6 fill, so the bar has to stop between 0.57 and
    // 0.61 of the width. Green is what a gauge shows when no colour is passed to it.
    ExpectColor(gauge, {0.57f, 0.45f}, Colors::Green);
    ExpectColor(gauge, {0.61f, 0.45f}, Color::Hex(0x2e2866));
}

TEST_F(WidgetPictures, CardsPostersAndTheTray) {
    // The fill agrees with the label below: 5 of 20 is 0.25. The label is placed by the card's own
    // GaugeCenter, so it follows the gauge if that moves.
    const auto& card = AddCard(Spot(20, 20, 135, 135), "yurra_default", RarityType::Common, 0.25f);
    ui.Text(card.GetNode(), "Points", Place::Around(Anchor::CenterBottom, {0, card.GaugeCenter}, {110, 24}), "5/20",
            TextStyles::Small);
    AddCard(Spot(175, 20, 135, 135), "visa_default", RarityType::Epic, 1);
    AddCard(Spot(330, 20, 135, 135), "ivan_default", RarityType::Legendary, 0).SetGaugeState(false);
    auto& locked = AddCard(Spot(485, 20, 135, 135), "ark_default", RarityType::Ancient, 0);
    locked.SetAvailability(true);
    locked.SetGaugeState(false);
    locked.SetBorderState(false);

    ui.Portrait(screen, "Face", Spot(20, 170, 110, 110), &kit.ProfilePictures.GetProfilePicture(ProfilePictureId{4}));
    ui.Portrait(screen, "Seat", Spot(145, 190, 60, 60), &kit.Headshots.GetEntitySprite("c_heal_default"))
        .SetVertexColor(RarityColors::Get(RarityType::Rare));
    ui.Panel(screen, "Flash", Spot(220, 170, 110, 110), Blue1).SetWhiteTint(0.5f);
    ui.Panel(screen, "Poster", Spot(20, 295, 600, 280)).SetSprite(kit.SplashArt.GetSplashArt(SplashArtType::VexaPass));
    Put<MarbleShopPanelRenderer>(screen, "Marbles", Spot(20, 585, 600, 280))
        .SetSprite(kit.SplashArt.GetSplashArt(SplashArtType::SpecialMarble));

    Node& tray =
        Put<InGamePanelRenderer>(screen, "Tray", Place::Inside(Anchor::CenterBottom, {}, {490, 240})).GetNode();
    auto& elixir = Put<InGameGaugeRenderer>(tray, "Elixir", Place::Inside(Anchor::CenterTop, {0, -22}, {430, 33}));
    // Both fills are set by name straight on the material, so the names must match its shader's.
    // They run on a scale of their own and are not fractions of the width.
    elixir.GetMaterial().Set("_ColorFill", 6.f);
    elixir.GetMaterial().Set("_GrayFill", 6.6f);

    // The picture shows the cards and the tray 0.6 seconds after they were set up, and not on
    // their first frame.
    driver.Run(0.6);
    picture = driver.SavePicture("widgets-cards");
    ExpectColor(card, {0.14f, 0.18f}, Colors::Blue);
    ExpectColor(card, {0.86f, 0.18f}, Color::Hex(0x2e2866));
    // The colour must cover 0.55 of the width and be gone by 0.75, where the empty track shows.
    // The gray stretch between the two fills is not probed.
    ExpectColor(elixir, {0.55f, 0.45f}, Color::Hex(0xf04be0));
    ExpectColor(elixir, {0.75f, 0.45f}, Color::Hex(0x2e2866));
}

TEST_F(WidgetPictures, APopUpAndTheOverlays) {
    driver.Root().AddChild("Ground").Add<GroundDesignManager>();
    auto& hand =
        driver.Root().AddChild("Guide").Add<TutorialVisualManager>(driver.Root().AddChild("Eye").Add<Camera>());
    auto& toasts = driver.Root().AddChild("Toasts").Add<MemoDisplay>();
    auto& coins = Put<CanvasParticles>(screen, "Coins", Place::Center({0, 100}, {}));

    hand.ShowCanvas();
    hand.PlayPressAndDragAnimationAtPositions({120, 200}, {480, 330});
    toasts.SetMemo("Failed to Create Ticket", false, 480);
    toasts.SetMemo("Not enough elixir!", true, 400);
    // The run is split around the coins: at the picture the hand and the memos are 0.9 seconds
    // old, but the coins only 0.45, on their way to the purse in the corner.
    driver.Run(0.45);
    coins.Emit({.Picture = &kit.UiSprites.GetSprite("coin"), .Target = AddRect(screen, "Purse", Spot(560, 0, 60, 60))});
    driver.Run(0.45);
    // The returned bitmap is dropped, as this picture is only to be looked at.
    driver.SavePicture("widgets-overlays");

    // Stops the hand and lets two seconds pass for the memos and coins before the pop-up is drawn
    // on the same screen.
    hand.StopAndHideCanvas();
    driver.Run(2);
    const PopUpParts popUp = ui.PopUp(screen, "PopUp", Place::Center({}, {560, 620}), "Upgrade Yurra");
    Node& name = ui.Well(popUp.Root, "Name", Spot(30, UiKit::PopUpTitleRoom, 500, 64)).GetNode();
    name.Add<InputField>(TextStyles::Normal.Aligned(TextAlign::Left), 20u, [](char32_t) { return true; });
    constexpr std::string_view Story = "Yurra grows stronger with every landing. Launch her again and again!";
    Node& paper = ui.Panel(popUp.Root, "Paper", Spot(30, 150, 500, 190), Filler).GetNode();
    ui.Text(paper, "Story", Place::Fill(26), Story, TextStyles::Reading);
    ui.Text(popUp.Root, "Story", Spot(30, 350, 500, 110), Story, TextStyles::Body);
    ui.IconButton(popUp.Root, "Buy", Spot(165, 480, 230, 92), "coin", "1250", Green);

    // Type names no field, so the tap has to come first to choose the one that receives the text.
    driver.Tap(name);
    driver.Type("Player4821");
    picture = driver.SavePicture("widgets-pop-up");
    // The pop-up is centred and takes 560 of the 640 units, which leaves 40 at each side. The
    // probe at 0.02 of the width thus misses it and sees the sky through the shade, with 0.3 of
    // its blue left.
    ExpectColor(popUp.Shade, {0.02f, 0.9f}, Lerp(Color::Hex(0x4b8fee), Color::Black(), 0.7f));
}

} // namespace
} // namespace vexa
