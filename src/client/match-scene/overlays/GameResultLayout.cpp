/*
 * Builds the result screen under one root: a veil with its own material, the two names with the
 * verdict between them, an empty row for the rewards and the OK button on its holder. The verdict
 * and the called-off sentence share the same place, and the caller shows the one that fits. Names,
 * verdict and material values are filled in later through the returned references.
 */
#include "client/match-scene/overlays/GameResultLayout.h"

#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

/// Above the intro, which may still be running for a player who rejoins at the very end.
constexpr int Order = CanvasOrder::Screens + 1;

constexpr Vec2 RibbonSize{480, 112};
constexpr float RibbonDistance = 160;

/// Leaves the longest verdict its margins.
constexpr float VerdictScale = 0.88f;

} // namespace

GameResultLayout GameResultLayout::Build(Node& root, const Toolkit& kit) {
    const UiKit ui(kit);
    root.Add<Canvas>(Order);

    // Everything else lies within the backdrop's button, which so hears of any tap that is not for the OK button.
    ButtonBase& backdropButton = ui.TouchArea(root, "Backdrop");
    Node& screen = backdropButton.GetNode();
    // A material made for this screen alone, so the values animated on it touch nothing else that
    // is drawn. The size is set once, at build time.
    Material& material = root.GetEngine().GetGraphics().NewMaterial("result-backdrop");
    material.Set("_Size", root.GetEngine().ScreenSize());
    Put<RawImage>(screen, "Veil", Place::Fill()).SetMaterial(material);

    Node& holder = AddRect(screen, "NameHolder");
    Node& names = AddRect(holder, "Names");
    // Both ribbons sit 14 lower than an even split, at y 146 and -174. The called-off well stands
    // at their middle, -14.
    Label& enemy =
        ui.Banner(names, "Enemy", Place::Center({0, RibbonDistance - 14}, RibbonSize), "", BannerColorIndex::Red).Title;
    Label& player =
        ui.Banner(names, "Player", Place::Center({0, -RibbonDistance - 14}, RibbonSize), "", BannerColorIndex::Blue)
            .Title;

    Node& rewards = AddRect(screen, "Rewards", Place::Center({0, -170}, {}));
    Node& okHolder = AddRect(screen, "OkHolder", Place::Center({0, -330}, {300, 112}));
    ButtonBase& ok =
        ui.TextButton(okHolder, "OK", Place::Center({}, okHolder.Size()), "OK", GlobalColorIndex::Yellow).Button;

    // The rect has no size, so the text must be allowed to overflow it; that also lets the font
    // size be animated without a change of layout.
    Label& result =
        ui.Text(holder, "Verdict", Place::Center({}, {}), "", TextStyles::Headline.Fitted(TextFit::Overflow));
    result.GetNode().SetScale(VerdictScale);
    Node& calledOff = ui.Well(holder, "CalledOff", Place::Center({0, -14}, {520, 170})).GetNode();
    ui.Text(calledOff, "Sentence", Place::Fill(24, 16, 24, 16),
            "The server could not keep this match, so it has been called off. Nobody won or lost trophies.",
            TextStyles::Body.Sized(30));

    // The CanvasGroups are added here so that both names, and the well with its sentence, can each
    // fade as one.
    return {.BackdropMaterial = material,
            .BackdropButton = backdropButton,
            .NameHolder = holder,
            .Names = names.Add<CanvasGroup>(),
            .EnemyName = enemy,
            .PlayerName = player,
            .ResultText = result,
            .CalledOff = calledOff.Add<CanvasGroup>(),
            .RewardRow = rewards,
            .OkHolder = okHolder,
            .OkButton = ok};
}

} // namespace vexa
