/*
 * Builds the nodes that rewards are shown on: the layers and four pop-ups once for the screen, and
 * point cards whenever the pool needs another. The order in which nodes are added decides what
 * covers what. A card and its rays live in different layers, and a StageCarrier on the card keeps
 * the two together.
 */
#include "client/home-menu/rewards/RewardLayout.h"

#include "client/home-menu/displays/TeamMemberCardDisplay.h"
#include "client/home-menu/rewards/Sunburst.h"

namespace vexa {
namespace {

constexpr float EntityShrinkDuration = 0.5f;

/// A dark halo parts it from whatever screen lies behind.
Node& AddStage(Node& screen, const Toolkit& kit, std::string name, float size) {
    Node& stage = AddRect(screen, std::move(name), Place::Center({}, Vec2(size)));
    // The negative inset lets the halo reach past the stage, by 344 on each side for a size of
    // 860.
    Put<Image>(stage, "Halo", Place::Fill(-0.4f * size), &kit.InGameSprites.GetSprite("fx_glow")).SetColor(Colors::Ink);
    // Both sets of rays turn at the same speed, so this head start keeps them 15 degrees apart.
    Put<Sunburst>(stage, "OuterRays", Place::Fill(), kit, Color::Hex(0xf04be0)).GetNode().SetRotation(15);
    Put<Sunburst>(stage, "InnerRays", Place::Fill(), kit, Colors::Yellow);
    Put<Sunburst>(stage, "Core", Place::Fill(0.08f * size), kit, Colors::Paper);
    return stage;
}

/// Keeps a stage in a lower layer at its node's place and scale.
class StageCarrier final : public Component {
public:
    StageCarrier(Node& node, Node& stage) : Component(node), _stage(stage) {}

private:
    void OnLateUpdate() override {
        // The position is copied unconverted, which works because both layers are added to the
        // screen in the same way. Activating the stage here, and not when the card is enabled,
        // means that it first shows up in the right place.
        _stage.SetActive(true).SetPosition(GetNode().Position()).SetScale(GetNode().Scale());
    }
    void OnDisable() override { _stage.SetActive(false); }

    Node& _stage;
};

} // namespace

RewardLayout BuildRewardLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // Keep these three in this order: particles have to pass over the rays but behind the cards.
    Node& cardStages = AddRect(screen, "CardStages");
    Node& flights = AddRect(screen, "Flights");
    Node& cards = AddRect(screen, "Cards");
    Node& entity = AddStage(screen, kit, "NewEntity", 860);
    Node& marble = AddStage(screen, kit, "NewMarble", 760);
    Node& pass = AddStage(screen, kit, "NewPass", 940);
    Node& picture = AddStage(screen, kit, "NewPicture", 760);

    // Made ahead of the title, so that the text lies over the picture. In the initializer below it
    // would be added after it.
    SplashRenderer& splash = ui.Portrait(pass, "Splash", Place::Center({}, {560, 280}));
    ui.Text(pass, "Title", Place::Center({-175, 0}, {180, 200}), "Vexa\nPass", TextStyles::Headline.Sized(64));

    // Braced initializers run from top to bottom, so the main entity is added before the small
    // preview, and the marble before its count.
    return {
        .CardStages = cardStages,
        .Flights = flights,
        .Cards = cards,
        .Entity = entity.Add<RewardPopUp>(EntityShrinkDuration),
        .MainEntity = MainEntityView::Build(entity),
        .MiniEntity = InGamePreviewView::Build(entity, {226, -210}, 0.8f),
        .Marble = marble.Add<RewardPopUp>(),
        .MarbleImage = ui.Icon(marble, "Marble", Place::Center({}, {320, 320})),
        .MarbleCount = ui.Text(marble, "Count", Place::Center({110, -130}, {240, 90}), "", TextStyles::Headline),
        .Pass = pass.Add<RewardPopUp>(),
        .PassSplash = splash,
        .ProfilePicture = picture.Add<RewardPopUp>(),
        .ProfilePictureImage = ui.Portrait(picture, "Picture", Place::Center({}, {260, 260})),
    };
}

TeamMemberCardDisplay& BuildRewardCard(const RewardLayout& layout, const Toolkit& kit) {
    const Place place = Place::Center({}, TeamMemberCardDisplay::Size);
    auto& card = Put<TeamMemberCardDisplay>(layout.Cards, "RewardCard", place, kit);
    // The stage stays inactive until the carrier's first late update, and goes dark with the card.
    card.GetNode().Add<StageCarrier>(AddStage(layout.CardStages, kit, "CardStage", 340).SetActive(false));
    return card;
}

} // namespace vexa
