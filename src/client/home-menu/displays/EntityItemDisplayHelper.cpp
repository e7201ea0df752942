/*
 * Builds and fills the two views of a card: the large one, and the small one that shows it as in a
 * match. Each Build makes all the parts a view could need and hides them. The functions that fill
 * a view look up the card's skin, hide everything, and then switch on just the parts this skin
 * uses. A view can thus be built once and go from card to card.
 */
#include "client/home-menu/displays/EntityItemDisplayHelper.h"

#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/RarityColors.h"
#include "client/toolkit/layout/UiKit.h"

namespace vexa {
namespace {

constexpr Vec2 FloatingCardSize(330);
constexpr CardSDF FloatingCardShape{70, 44, 9, 18, 0};
constexpr float ShadowAlpha = 0.16f;

constexpr Vec2 PreviewImageSize(110);
/// A small figure's feet lie this far below the middle of the view, at a scale of 1.
constexpr float MiniFeetY = -58;
/// The figures are drawn large for the match; this brings them to the size of the pictures beside them.
constexpr float MiniFit = 0.83f;

// The skeleton has to be set before the animation, which is looked up in it. The skin here is a
// name inside the skeleton, not the number of the card's skin.
void ShowIdle(SkeletonGraphic& graphic, std::shared_ptr<const SkeletonData> skeleton, std::string_view skin,
              Vec2 position, float scale) {
    graphic.SetEnabled(true);
    graphic.Player().SetSkeleton(std::move(skeleton), skin);
    graphic.Player().Play("idle", true);
    graphic.GetNode().SetPosition(position).SetScale(scale);
}

void ShowImage(ImageRenderer& image, const Sprite& sprite, float scale) {
    image.SetEnabled(true);
    image.SetSprite(sprite);
    image.SetNormalizedScale(scale);
}

} // namespace

MainEntityView MainEntityView::Build(Node& parent, Vec2 position, float scale) {
    Node& root = parent.AddChild("Entity").SetPosition(position).SetScale(scale);
    // Added before the figure, so that it lies behind it.
    auto& shadow = root.AddChild("Shadow").Add<SkeletonGraphic>();
    // Paints the whole skeleton in one colour, which makes a second copy of the figure into its
    // silhouette.
    shadow.SetSolidColor(true);
    shadow.SetColor(Colors::Ink.WithAlpha(ShadowAlpha));
    auto& main = root.AddChild("Figure").Add<SkeletonGraphic>();

    auto& card = Put<SplashRenderer>(root, "FloatingCard", Place::Center({}, FloatingCardSize),
                                     GlobalColorIndex::Default0, FloatingCardShape);
    card.SetHitTarget(false);

    // The values go in by position. Shadow and Main have the same type, so swapping them would
    // still compile but would put the figure in the shadow's colour.
    const MainEntityView view{root, shadow, main, card, card.GetNode().Add<NonTravelerCardAnimator>(card)};
    view.Hide();
    return view;
}

void MainEntityView::Hide() const {
    Shadow.SetEnabled(false);
    Main.SetEnabled(false);
    Card.SetEnabled(false);
    // The animator is stopped too, or it would go on moving a card that nobody sees.
    CardAnimator.SetState(false);
}

InGamePreviewView InGamePreviewView::Build(Node& parent, Vec2 position, float scale) {
    Node& root = parent.AddChild("InGame").SetPosition(position).SetScale(scale);
    const InGamePreviewView view{
        .Root = root,
        .Skeleton = root.AddChild("Figure").Add<SkeletonGraphic>(),
        .BaseImage = Put<ImageRenderer>(root, "Base", Place::Center({}, PreviewImageSize)),
        .SymbolImage = Put<ImageRenderer>(root, "Symbol", Place::Center({}, PreviewImageSize)),
    };
    // As with the main view, nothing shows until it is filled.
    view.Hide();
    return view;
}

void InGamePreviewView::Hide() const {
    Skeleton.SetEnabled(false);
    BaseImage.SetEnabled(false);
    SymbolImage.SetEnabled(false);
}

void EntityItemDisplayHelper::SetMainDisplay(Toolkit& kit, EIT eit, int skin, const MainEntityView& view) {
    const EntityDisplayData& data = EntityDisplayData::GetData(eit);
    const SkinData& look = data.Skins.at(skin);
    // A figure and a floating card exclude each other, so whatever the last card used goes off
    // first.
    view.Hide();

    if (const auto& full = look.FullSkeletonData) {
        // One skeleton asset serves both the figure and its shadow.
        const auto skeleton = look.FullSkeletonAsset(kit);
        ShowIdle(view.Main, skeleton, full->SkeletonSkinName, full->Offset, full->Scale);
        // Same skin, scale and animation, started together with the figure's, so that the shadow
        // moves in step with it. Only the position differs, by ShadowOffset.
        ShowIdle(view.Shadow, skeleton, full->SkeletonSkinName, full->Offset - full->ShadowOffset, full->Scale);
        return;
    }

    // Reached only by a skin without a full skeleton.
    view.Card.SetEnabled(true);
    view.Card.SetSprite(look.HeadshotSprite(kit));
    // Only cards have a rarity colour here; anything else gets a neutral one.
    view.Card.SetVertexColor(IsCard(eit) ? RarityColors::Get(data.Rarity()) : Colors::Slate);
    view.CardAnimator.SetState(true);
}

void EntityItemDisplayHelper::SetInGamePreviewDisplay(Toolkit& kit, EIT eit, int skin, const InGamePreviewView& view) {
    const PreviewData& preview = EntityDisplayData::GetData(eit).Skins.at(skin).PreviewData;
    view.Hide();

    // A preview of any other kind matches no branch and leaves the view hidden.
    if (const auto* mini = std::get_if<MiniSkeletonPreview>(&preview)) {
        // The feet go down as the figure grows, which keeps it around the middle: at a scale of
        // 1.5 they are at -87 and the figure is drawn at 1.245.
        ShowIdle(view.Skeleton, mini->MiniSkeletonAsset(kit), mini->SkeletonSkinName, {0, MiniFeetY * mini->Scale},
                 MiniFit * mini->Scale);
    } else if (const auto* single = std::get_if<SingleImagePreview>(&preview)) {
        ShowImage(view.BaseImage, single->SpriteAsset(kit), single->Scale);
    } else if (const auto* pair = std::get_if<DoubleImagePreview>(&preview)) {
        ShowImage(view.BaseImage, pair->SpriteAsset(kit), pair->Scale);
        // The symbol's node was added after the base's, so it is drawn on top of it.
        ShowImage(view.SymbolImage, pair->SecondarySprite(kit), pair->SecondaryScale);
    }
}

} // namespace vexa
