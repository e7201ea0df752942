/*
 * Builds the node tree of the crush screen in one pass and hands back references to the parts that
 * are animated later. The stage clips everything and holds two groups: a buffer with the scenery,
 * glow and marble, and above it the prompt, overlay, particles, flash and prizes. The scenery is a
 * node of its own beside the marble, so a shake of the scenery leaves the marble still, while a
 * zoom of the buffer takes both. Siblings are drawn in the order they are added, so the order of
 * the calls is also the stacking.
 */
#include "client/home-menu/crush/CrushMarbleLayout.h"

#include "client/home-menu/crush/MarbleRewardDisplayManager.h"
#include "client/home-menu/rewards/Sunburst.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/CanvasParticles.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

// Used both inside the buffer and on the stage, so the shards, sparkles and shockwave sit on the
// marble only while the buffer is neither moved nor zoomed.
constexpr Vec2 MarblePosition{0, -170.5f};
constexpr float CrusherTop_Scale_Base = 0.35f;

// Base and Hidden are two places of the head's node, while Face and Rock are places of pictures.
// All four are in the scenery's coordinates; none is relative to another.
struct OnlookerPose {
    std::string_view Name;
    Vec2 Base;
    Vec2 Hidden;
    float Scale;
    /// Where the face is once the head is out, and where the rock with the hands on it is.
    Vec2 Face;
    Vec2 Rock;
};

// Moving the head's node from Base to Hidden shifts it by (-97.2, -149.5), so this face goes from
// (-228, 170) to (-325.2, 20.5), down behind the rock.
constexpr OnlookerPose VisaPose{"visa", {-284.3f, 69.5f}, {-381.5f, -80}, 0.75f, {-228, 170}, {-230, -80}};
constexpr OnlookerPose BayuPose{"bayu", {300.6f, 25.7f}, {401, -105.6f}, 0.8f, {228, 40}, {230, -180}};
constexpr OnlookerPose YurraPose{"yurra", {-145.4f, 0}, {-200, -206}, 0.75f, {-208, -150}, {-230, -440}};

// One name serves as the node's name and as the asset's name under "crush/". The position counts
// from the middle of the parent, in the parent's own scaled units.
Image& AddPicture(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    const Sprite& picture = parent.GetEngine().Assets().LoadPicture("crush/" + name);
    return Put<Image>(parent, name, Place::Center(position, size), &picture);
}

// The head starts at Base, so it is out until something moves it. The hands hang on the scenery
// and not on the head, so they stay put when it moves, and being added later they cover it.
Onlooker BuildOnlooker(Node& scenery, const OnlookerPose& pose) {
    Node& head = AddRect(scenery, "Head", Place::Center(pose.Base, {})).SetScale(pose.Scale);
    // Dividing by the scale cancels the node's own. For Visa the offset (56.3, 100.5) becomes
    // about (75.1, 134) and the size 426.7, which at 0.75 is again 320 units around Face.
    AddPicture(head, fmt::format("{}_head", pose.Name), (pose.Face - pose.Base) / pose.Scale, Vec2(320) / pose.Scale);
    AddPicture(scenery, fmt::format("{}_hands", pose.Name), pose.Rock, {260, 560});
    return {head, pose.Base, pose.Hidden};
}

/// Gives the gauge's needle.
Node& BuildAnvil(Node& scenery) {
    // Shared by the gauge and the needle, so that the needle turns about the middle of the gauge.
    constexpr Vec2 GaugePosition{0, -408};
    AddPicture(scenery, "crusher_lower", {0, -400}, {440, 300});
    AddPicture(scenery, "crusher_gauge", GaugePosition, {150, 150});
    return AddPicture(scenery, "crusher_needle", GaugePosition, {120, 120}).GetNode();
}

/// Gives the part that moves.
Node& BuildPress(Node& scenery) {
    // Undoes the scale of the moving part, so the sizes and offsets below can be written in
    // scenery units: 120 becomes about 343 here and is drawn as 120 again.
    constexpr float Zoom = 1 / CrusherTop_Scale_Base;
    Node& top = AddRect(scenery, "CrusherTop", Place::Center(CrushMarbleLayout::CrusherTop_Pos_Base, {}));
    top.SetScale(CrusherTop_Scale_Base);
    // Offsets count from CrusherTop_Pos_Base: the neck's middle is at 389 + 260 = 649, and that of
    // the head below it at 389 - 102 = 287, which puts its lower edge at 177.
    AddPicture(top, "crusher_neck", Zoom * Vec2(0, 260), Zoom * Vec2(120, 640));
    AddPicture(top, "crusher_top", Zoom * Vec2(0, -102), Zoom * Vec2(280, 220));
    // Belongs to the scenery, so it stays where it is when the press moves, and covers the neck
    // that slides behind it.
    AddPicture(scenery, "crusher_base", {0, 590}, {360, 320});
    return top;
}

// The outer node holds the place on the stage and the inner one the tilt and the on/off state. The
// inner one is returned, so it can be animated around zero without knowing where the prompt
// stands.
Node& BuildPrompt(const UiKit& ui, Node& stage) {
    Node& spot = AddRect(stage, "Prompt", Place::Center({0, 52}, {}));
    Node& prompt = AddRect(spot, "TapToCrush", Place::Center({}, {})).SetRotation(4);
    ui.Text(prompt, "Upper", Place::Center({0, 36}, {250, 56}), "TAP TO", TextStyles::Title.Sized(46));
    ui.Text(prompt, "Lower", Place::Center({0, -26}, {270, 76}), "CRUSH!",
            TextStyles::Headline.Colored(Colors::Yellow));
    return prompt.SetActive(false);
}

} // namespace

CrushMarbleLayout BuildCrushMarbleLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // Effects start fully transparent but with their colour set, so showing one takes no more than
    // raising its alpha. The name is used for both the node and the sprite.
    const auto addEffect = [&](Node& parent, const char* name, const Place& place, Color color) -> Image& {
        Image& image = Put<Image>(parent, name, place, &kit.InGameSprites.GetSprite(name));
        image.SetColor(color.WithAlpha(0));
        return image;
    };

    Node& stage = AddRect(screen, "Stage");
    stage.Add<CanvasGroup>().SetClips(true);
    Node& buffer = AddRect(stage, "TransformBuffer");
    Node& scenery = AddRect(buffer, "Scenery");
    Put<RawImage>(scenery, "Background", Place::Fill(-UiKit::Margin), Colors::Ink);
    AddPicture(scenery, "cave", {}, {680, 1480});

    // Added before the marble, so that it shines from behind it.
    Image& glow = addEffect(buffer, "fx_glow", Place::Center(MarblePosition, {620, 620}), Colors::Paper);
    Image& marble = Put<Image>(buffer, "Marble", Place::Center(MarblePosition, {186, 186}));
    const Place atMarble = Place::Center(MarblePosition, {});

    // Designated initialisers run in the order written, which has to be the order of the struct's
    // fields. Moving a field therefore also changes which part covers which.
    return {
        .TransformBuffer = buffer,
        .Scenery = scenery,
        .Visa = BuildOnlooker(scenery, VisaPose),
        .Bayu = BuildOnlooker(scenery, BayuPose),
        .Yurra = BuildOnlooker(scenery, YurraPose),
        .Needle = BuildAnvil(scenery),
        .CrusherTop = BuildPress(scenery),
        .Glow = glow,
        .Marble = marble,
        .Cracks = addEffect(marble.GetNode(), "fx_crack", Place::Fill(12), Color::White()),
        .TapToCrush = BuildPrompt(ui, stage),
        .DarkOverlay = Put<RawImage>(stage, "DarkOverlay", Place::Fill(), Colors::Ink),
        .Rays =
            Put<Sunburst>(stage, "Rays", Place::Center({}, {900, 900}), kit, Colors::Purple.WithAlpha(0.6f)).GetNode(),
        .Shockwave = addEffect(stage, "fx_shockwave", Place::Center(MarblePosition, {1100, 1100}), Color::White()),
        .Shards = Put<CanvasParticles>(stage, "Shards", atMarble),
        .Sparkles = Put<CanvasParticles>(stage, "Sparkles", atMarble),
        .Flash = Put<RawImage>(stage, "Flash", Place::Fill(), Color::White().WithAlpha(0)),
        .TapToContinue = ui.Text(stage, "TapToContinue", Place::Around(Anchor::CenterTop, {0, -170}, {400, 44}),
                                 "Tap to continue", TextStyles::Normal.Colored(Colors::Muted))
                             .GetNode(),
        .Rewards =
            Put<MarbleRewardDisplayManager>(stage, "Prizes", Place::Strip(StretchAnchor::BottomStretch, 20, 224), kit),
    };
}

} // namespace vexa
