/*
 * Shows a card's full figure on a pedestal, with its match look beside it, scaled to the room
 * there is. Two nested nodes decide whether it is seen: the outer one is on while a card is set
 * and takes the offset of the followed canvas, and the stage inside it is on while that canvas is.
 * The scale starts from the screen's height, measured once in the constructor. SetEntityDisplay
 * and KeepWithin then reduce it if the figure's idle swings out too far.
 */
#include "client/home-menu/displays/FullBodyEntityDisplay.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/buttons/CanvasStateBroadcaster.h"
#include "client/toolkit/helpers/SD.h"
#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/canvas/CanvasParticles.h"
#include "platform/engine/skeleton/SkeletonGraphic.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

// Halfway between the two, so that it is drawn over the ground and under the screens.
constexpr int Order = (CanvasOrder::Ground + CanvasOrder::Screens) / 2;

/// What is left free above the figure, for the bars and titles.
constexpr float Headroom = 270;
constexpr float TallestFigure = 570;
constexpr float ChinHeight = 330;
constexpr float LargestScale = 1.12f;
/// On a tall screen the pedestal comes out from behind the buttons.
constexpr float HighestLift = 50;

constexpr float EntranceScale = 0.88f;
constexpr float EntranceDuration = 0.25f;
constexpr float FittingDuration = 0.25f;
/// Every figure's idle keeps its flourish (a sword twirled, a wrench tossed, a stamp) for after this many seconds.
constexpr float CalmOfIdle = 2.5f;
constexpr float IdleSampling = 0.1f;
/// Half the canvas, less a margin: in its flourish a figure may pass over the seat arrows, but never off the screen.
constexpr float ScreenReach = 312;

constexpr Vec2 InGamePosition(205, 50);
constexpr float InGameScale = 0.72f;

// With room for 700 units the scale stops at 1.12, the tallest figure takes 638.4, and the stage
// rises by the full 50. With 600 there is no lift and the scale is 600 / 570, about 1.05.
Node& AddStage(Node& parent) {
    const float room = SD(parent.GetEngine()).ScreenUiHeight - FullBodyEntityDisplay::FeetHeight - Headroom;
    const float lift = std::clamp(room - LargestScale * TallestFigure, 0.0f, HighestLift);
    Node& stage = AddRect(parent, "Stage",
                          Place::Around(Anchor::CenterBottom, {0, FullBodyEntityDisplay::FeetHeight + lift}, {}));
    // The inner node is the one returned and scaled. Its origin is on the ground, so the feet keep
    // their place at any scale.
    return stage.AddChild("Fit").SetScale(std::min(room / TallestFigure, LargestScale));
}

Node& AddBody(Node& stage, const Toolkit& kit) {
    Put<Image>(stage, "Pedestal", Place::Center({0, -4}, {570, 166}), &kit.Engine.Assets().LoadPicture("pedestal"));

    auto& shade =
        Put<Image>(stage, "GroundShadow", Place::Center({0, 4}, {400, 76}), &kit.InGameSprites.GetSprite("fx_shadow"));
    shade.SetStretched(true);
    shade.SetColor(Colors::Ink.WithAlpha(0.3f));
    // The figure's root is put at 270 - 330 = -60 from here, and its feet are 270 below that, so
    // they land at 330 - 60 - 270 = 0, on the ground.
    return stage.AddChild("Body").SetY(ChinHeight);
}

CanvasParticles& AddSparkles(Node& stage) {
    auto& sparkles = stage.AddChild("Sparkles").SetY(ChinHeight).Add<CanvasParticles>();
    // Puts the sparkles behind the figure. The body is found by name, so AddBody must have run
    // before.
    stage.Find("Body")->BringToFront();
    return sparkles;
}

} // namespace

// The initialisers build on each other: the height scale is read from the stage before anything
// else changes it, and the sparkles need the body. Members are initialised in the order of their
// declaration, so that order must be kept.
FullBodyEntityDisplay::FullBodyEntityDisplay(Node& node, Toolkit& kit)
    : Component(node),
      _kit(kit),
      _baseRect(AddRect(node.Add<Canvas>(Order).GetNode(), "Offset").SetActive(false)),
      _stage(AddStage(_baseRect).SetActive(false)),
      _heightScale(_stage.Scale().x),
      _body(AddBody(_stage, kit)),
      _sparkles(AddSparkles(_stage)),
      _main(MainEntityView::Build(_body, {0, -MainEntityView::FeetY - ChinHeight})),
      _inGame(InGamePreviewView::Build(_stage, InGamePosition, InGameScale)) {}

void FullBodyEntityDisplay::SetEntityDisplay(EIT eit, uint8_t skinId) {
    // Setting the same card again restarts neither its idle nor its entrance.
    if (eit == _currentEntityType && skinId == _currentSkinId) return;

    _currentEntityType = eit;
    _currentSkinId = skinId;
    _baseRect.SetActive(eit != EIT::Null);
    EntityItemDisplayHelper::SetMainDisplay(_kit, eit, skinId, _main);
    EntityItemDisplayHelper::SetInGamePreviewDisplay(_kit, eit, skinId, _inGame);
    _entrance.Replace(Play(ScaleTo(_main.Root.SetScale(EntranceScale), 1, EntranceDuration, Easing::Overshoot(2))));
    // A fitting still under way was meant for the last figure and would go on changing the scale.
    // The new one takes its scale at once, measured after SetMainDisplay has put it in place.
    _fitting.Stop();
    _stage.SetScale(FittingScale());
}

// The limit is kept for the cards that follow. Without a value the figure goes back to the scale
// given by the height alone.
void FullBodyEntityDisplay::KeepWithin(std::optional<float> halfWidth) {
    _halfWidth = halfWidth;
    _fitting.Replace(Play(ScaleTo(_stage, FittingScale(), FittingDuration, Ease::OutQuad)));
}

// The stricter limit wins. At a height scale of 1.12 and a half width of 200, a calm reach of 224
// gives 1.0 and a whole reach of 336 gives 1.04, so the result is 1.0.
float FullBodyEntityDisplay::FittingScale() const {
    if (!_halfWidth) return _heightScale;
    const auto [calm, whole] = FigureHalfWidth();
    float scale = _heightScale;
    if (calm > *_halfWidth) scale = std::min(scale, _heightScale * *_halfWidth / calm);
    if (whole > ScreenReach) scale = std::min(scale, _heightScale * ScreenReach / whole);
    return scale;
}

void FullBodyEntityDisplay::RestartIdle() const {
    // Both start over together, to keep the shadow in step. A card without a figure has neither of
    // them on.
    for (SkeletonGraphic* graphic : {&_main.Main, &_main.Shadow}) {
        if (graphic->IsEnabled()) graphic->Player().Play("idle", true);
    }
}

FullBodyEntityDisplay::Reach FullBodyEntityDisplay::FigureHalfWidth() const {
    // A floating card has no skeleton to measure, so its width sets no limit.
    if (!_main.Main.IsEnabled()) return {};

    // Measured over the whole idle, in which arms and tails swing further out than in its first pose.
    const Node& figure = _main.Main.GetNode();
    // A copy, so that measuring doesn't disturb the animation on the screen.
    SkeletonPlayer pose = _main.Main.Player();
    pose.Play("idle", true);
    // An idle shorter than the calm time is still sampled right through it.
    const float duration = std::max(pose.Duration(), CalmOfIdle);
    Mesh mesh;
    Reach reach;
    for (float time = 0; time <= duration; time += IdleSampling) {
        mesh.Clear();
        pose.AddTo(mesh);
        for (const Vertex& vertex : mesh.Vertices) {
            // The further side counts, left or right. It is taken at the height scale, not the
            // present one, because FittingScale reduces from there; the entrance's scale is left
            // out for the same reason.
            const float x = std::abs(vertex.Position.x * figure.Scale().x + figure.Position().x) * _heightScale;
            if (time <= CalmOfIdle) reach.Calm = std::max(reach.Calm, x);
            reach.Whole = std::max(reach.Whole, x);
        }
        pose.Advance(IdleSampling);
    }
    return reach;
}

void FullBodyEntityDisplay::SetTargetCanvasStateBroadcaster(const CanvasStateBroadcaster* broadcaster) {
    // Drops the last canvas first, so that only one is followed. With null the display stays as it
    // is and follows nothing.
    _following.Clear();
    if (!broadcaster) return;

    _following += broadcaster->OnSetOffset.Subscribe([this](Vec2 offset) { _baseRect.SetPosition(offset); });
    // Goes to the stage and not to the outer node, whose state belongs to SetEntityDisplay; on one
    // node they would overwrite each other.
    _following += broadcaster->CanvasStateChanged.Subscribe([this](bool isOn) { _stage.SetActive(isOn); });

    // The canvas may have come on, or moved, before it was followed.
    _stage.SetActive(broadcaster->IsOn());
    _baseRect.SetPosition(broadcaster->Offset());
}

} // namespace vexa
